/*
 * Drives the settings popup by tapping nodes by name, then checks the mute flags, stored language,
 * opened addresses, time scale and quit flag. Enter starts a test in the main scene; a second
 * Enter in the same test checks what outlives a scene.
 */
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "modules/sound/sound_manager.h"
#include "shell/main_scene/main_scene_fixture.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

using SettingsTest = MainSceneTest;

// Music, narration and effects.
std::vector<bool> Mutes() {
  const SoundManager& sound = SoundManager::Instance();
  return {sound.IsMute(EAudioType::Bgm), sound.IsMute(EAudioType::Narration), sound.IsMute(EAudioType::Effect)};
}

TEST_F(SettingsTest, EachSwitchMutesItsOwnChannelsAndShowsItInALaterScene) {
  Enter();
  TapOn("SettingsButton");
  TapOn("Effects/Sounding/MuteSwitch");
  // One switch serves two channels: narration goes with the effects, while music keeps its own
  // state.
  EXPECT_THAT(Mutes(), ElementsAre(false, true, true));
  TapOn("Music/Sounding/MuteSwitch");
  EXPECT_THAT(Mutes(), ElementsAre(true, true, true));

  // The next taps look under Muted, so they only work if the new scene has taken over the mute
  // state.
  Enter();
  TapOn("SettingsButton");
  TapOn("Effects/Muted/UnmuteSwitch");
  EXPECT_THAT(Mutes(), ElementsAre(true, false, false));
  TapOn("Music/Muted/UnmuteSwitch");
  EXPECT_THAT(Mutes(), ElementsAre(false, false, false));
}

TEST_F(SettingsTest, AChangeOfLanguageRestartsTheSceneEvenWhileTheRingTurns) {
  Enter();
  TapOn("Icon4");
  ASSERT_EQ(Settle(), 5);
  TapOn("NextButton");
  TapOn("SettingsButton");
  TapOn("LanguageButton");
  TapOn("EnglishButton");
  // Choosing the current language closes the box alone: no restart, and the settings stay open.
  EXPECT_FALSE(IsShown("LanguageBox"));
  EXPECT_TRUE(IsShown("Settings(Clone)")) << "it is the language in use";

  TapOn("LanguageButton");
  TapOn("KoreanButton");
  EXPECT_EQ(Preferences::GetString("isKorean"), "Korean");
  RunFor(2);
  EXPECT_TRUE(IsShown("IntroImgKor(Clone)"));
  WaitForTitle();
  EXPECT_EQ(Settle(), 1);
  TapOn("Icon2");
  EXPECT_EQ(Settle(), 3);

  TapOn("SettingsButton");
  PassGate("PrivacyButton");
  EXPECT_THAT(openedUrls, ElementsAre(EndsWith("privacy_ko.html")));
}

TEST_F(SettingsTest, TheBackKeyGoesByWhatIsShown) {
  Enter();
  TapOn("SettingsButton");
  PressBack();
  EXPECT_FALSE(IsShown("Settings(Clone)"));
  EXPECT_FALSE(IsShown("ExitPopup"));
  EXPECT_EQ(Time::Scale(), 1);

  TapOn("SettingsButton");
  TapOn("Settings(Clone)/Panel/CloseButton");
  // Each press flips the popup: open, closed, open. The odd number leaves it open for NoButton.
  for (const bool isAsked : {true, false, true}) {
    PressBack();
    EXPECT_EQ(IsShown("ExitPopup"), isAsked);
  }
  TapOn("NoButton");
  // After a refusal the back key asks again instead of quitting.
  PressBack();
  EXPECT_FALSE(Application::IsQuitting());
  TapOn("YesButton");
  EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
