/*
 * Walks through the consent screen: which switches Ok demands, when the next scene loads and which
 * language the labels and linked pages use.
 */
#include "core/preference_keys.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

using testing::EndsWith;

class ConsentTest : public GameTest {
 protected:
  void Enter() {
    LoadScene("Privacy");
    Step(2);
  }
  void TapOn(const std::string& path) { Tap(FindNode("Popup")->Find(path)); }
  static bool HasConsent() { return Preferences::HasKey(DravoPlayerPrefsKeys::isCheckPrivacy); }
};

TEST_F(ConsentTest, OkNeedsBothSwitchesThenStoresConsentAndLeaves) {
  Enter();
  // The first switch goes on, then off, then the other goes on, so the two are not on together at
  // any of these taps on Ok.
  for (const char* flipped : {"Service", "Service", "Policy"}) {
    TapOn(std::string(flipped) + "/Switch");
    TapOn("Ok");
    ASSERT_FALSE(HasConsent());
  }
  TapOn("Service/Switch");
  TapOn("Policy/Switch");
  TapOn("Ok");
  ASSERT_FALSE(HasConsent()) << "a switch was turned off again";

  TapOn("Policy/Switch");
  TapOn("Ok");
  EXPECT_TRUE(HasConsent());
  // Consent is stored at once, but the scene changes only about a second later, between 0.9 and
  // 1.1 s.
  RunFor(0.9f);
  EXPECT_EQ(Scenes::CurrentName(), "Privacy");
  RunFor(0.2f);
  EXPECT_EQ(Scenes::CurrentName(), "MainScene");
}

TEST_F(ConsentTest, SpeaksTheDevicesLanguageWhateverIsStored) {
  Preferences::SetString(DravoPlayerPrefsKeys::isKorean, "English");
  options.systemLanguage = "Korean";
  Restart();
  Enter();
  EXPECT_EQ(FindNode("ReadLabel")->Get<Text>()->text, "읽기");
  TapOn("Service/Read");
  TapOn("Policy/Read");
  EXPECT_THAT(openedUrls, testing::ElementsAre(EndsWith("/terms_ko.html"), EndsWith("/privacy_ko.html")));
}
