/*
 * Checks what the main scene makes of a server's start-up record: forced updates, adverts,
 * notices, store popups, outside links and video cells. A test serves pictures, builds the
 * record's fields with the helpers and passes them to Launch, which restarts the game against the
 * local server; it then taps, and reads the panels, the opened addresses and the server's log of
 * requests. Preferences outlast a Launch, so later launches in a test depend on what earlier ones
 * stored. Downloads take real time and are awaited with RunInRealTimeUntil, while animations and
 * holds run on game time.
 */
#include <fmt/format.h>

#include "engine/platform/application.h"
#include "engine/platform/interop.h"
#include "engine/platform/preferences.h"
#include "engine/render/typesetter.h"
#include "engine/scene/scenes.h"
#include "modules/common/settings.h"
#include "shell/main_scene/cell_controller.h"
#include "shell/main_scene/main_scene_fixture.h"
#include "support/promotion_server.h"
#include "support/temporary_folder.h"
#include "toolkit/widgets/custom_button.h"

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr std::int64_t NOW = 1'800'000'000'000;
// Times are in milliseconds: 24 * 3600 * 1000 = 86,400,000.
constexpr std::int64_t DAY = 86'400'000;
// An app's id is appended directly to this address.
constexpr char STORE[] = "https://store.example/app?id=";

// A plug-in whose full-screen advert stays until the test closes it.
class AdvertHost final : public Interop::Host {
 public:
  // The host registers itself for its own lifetime, so one must be gone before the next is made.
  AdvertHost() { Interop::SetHost(this); }
  ~AdvertHost() override { Interop::SetHost(nullptr); }

  // Only the method's name is kept, and the empty answer reports nothing back. An advert counts as
  // closed when the test sends ClosedInterstitial.
  Interop::Value Call(const Interop::Handle&, std::string_view method, const Interop::Arguments&) override {
    calls.emplace_back(method);
    return {};
  }

  std::vector<std::string> calls;
};

class PromotionsTest : public MainSceneTest {
 protected:
  // Starts the game anew, against a server whose start-up record has these fields.
  void Launch(const std::string& fields) {
    // Copied by value before the restart and put back after it, so that the new run has the same
    // settings whatever Restart does to them.
    const Settings settings = Settings::Current();
    Restart();
    Settings::Current() = settings;
    Settings::Current().storeAddress = STORE;
    // The fields come without their outer braces, so an empty string makes the empty record {}. It
    // has to be served before Enter, which loads the scene that asks for it.
    server.Serve(PromotionServer::INIT_PATH, {"{" + fields + "}"});
    Enter();
  }

  // Its button is labelled with its name.
  std::string Notice(const std::string& name, std::int64_t interval = DAY, int fixDate = 1) {
    // One name serves as key, event, label, link and picture, so a test can find everything about
    // a notice by it. The picture itself must be served separately; a notice without one is passed
    // over. A higher fixDate marks the notice as changed, which brings it back before its interval
    // is over.
    return fmt::format(
        R"({{"tbl_key": "{0}", "event_name": "{0}", "btn_text": "{0}", "event_link": "https://example.com/{0}",
             "img_url": "{1}", "interval": {2}, "fix_date": {3}}})",
        name, server.Url("/" + name + ".png"), interval, fixDate);
  }
  // Yields a field without outer braces, so that it can be joined to others with a comma.
  static std::string Notices(const std::vector<std::string>& notices) {
    return fmt::format(R"("event_info": [{}])", fmt::join(notices, ","));
  }

  // Promotions of the apps "a", "b" and "c" in that order of turns, and two that must be passed over.
  std::string Popups(std::int64_t time, int hours = 24, int fixDate = 1) {
    std::vector<std::string> popups;
    // Listed out of turn on purpose: view_order, not position, makes it a, b, c. The nameless app
    // and the game itself have order 0 and would come first if they were not passed over.
    const std::pair<std::string, int> apps[] = {
        {"c", 3}, {"a", 1}, {"", 0}, {"b", 2}, {Settings::Current().applicationId, 0}};
    for (const auto& [app, order] : apps) {
      popups.push_back(fmt::format(
          R"({{"package": "{0}", "img_text": "{0}", "img_url": "{1}", "img": "{0}.png", "view_order": {2}, "fix_date": {3}}})",
          app, server.Url("/"), order, fixDate));
    }
    return fmt::format(R"("popup_list": [{}], "popup_period": {}, "time": {})", fmt::join(popups, ","), hours, time);
  }

  void ServePopupPictures() {
    for (const char* path : {"/a.png", "/b.png", "/c.png"}) server.ServePicture(path, 300, 200);
  }

  // The caption is the popup's img_text, which Popups sets to the app's id.
  static std::string PromotedApp() { return IsShown("Notice") ? TextOf("Caption") : "none"; }

  // Waits in real time because the picture is downloaded, then gives the panel 0.4 seconds of game
  // time to finish appearing before the caller taps it.
  void AwaitNotice(const std::string& name) {
    ASSERT_TRUE(RunInRealTimeUntil([&] { return IsShown("Notice") && TextOf("GoButton/Label") == name; })) << name;
    RunFor(0.4f);
  }

  // The pattern may match any part of a logged request. The log covers the whole test, so requests
  // from earlier launches count as well.
  int CountRequests(const std::string& pattern) const {
    const testing::Matcher<std::string> matcher = ContainsRegex(pattern);
    return static_cast<int>(std::ranges::count_if(server.Requests(), testing::Matches(matcher)));
  }
  // Reports are sent in the background, so the log is watched for up to five seconds. A matching
  // request from earlier in the test satisfies this at once.
  bool Arrives(const std::string& pattern) {
    return RunInRealTimeUntil([&] { return CountRequests(pattern) > 0; }, 5);
  }

  PromotionServer server;
};

TEST_F(MainSceneTest, WithoutAServerNothingIsPromoted) {
  Enter();
  // The nodes must exist even though they are hidden, since IsShown throws for a name it cannot
  // find.
  for (const char* name : {"MoreAppsButton", "VideoButton", "Notice", "InternetFailPanel", "UpdatePanel"}) {
    EXPECT_FALSE(IsShown(name)) << name;
  }
}

TEST_F(PromotionsTest, WithoutAnAnswerTheGameSaysSoAndQuits) {
  server.Stop();
  // Enters without Launch, which would need the server. The wait in Enter also ends when the
  // failure panel appears.
  Enter();
  EXPECT_THAT(TextOf("InternetFailPanel/Message"), ContainsRegex("internet"));
  TapOn("InternetFailPanel/ConfirmButton");
  // Quitting follows the tap after a delay of at most 0.6 seconds.
  EXPECT_FALSE(Application::IsQuitting());
  RunFor(0.6f);
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(PromotionsTest, OnlyANewerVersionForcesAnUpdate) {
  Launch(R"("status_info": {"version_code": 1})");
  EXPECT_FALSE(IsShown("UpdatePanel"));
  // The report goes out even with nothing to promote; the $ insists that the package at its end is
  // empty.
  EXPECT_TRUE(Arrives("advertise/show .*home=1&list=0&banner=0&popup=0&popup_package=$"));

  ServePopupPictures();
  // Store popups are served along with the newer version to show that the update panel keeps them
  // away.
  Launch(R"("status_info": {"version_code": 2}, )" + Popups(NOW));
  EXPECT_FALSE(IsShown("Notice"));
  TapOn("NextButton");
  // The arrow is still visible but the panel stops the tap, so hero 1 stays on stage.
  EXPECT_EQ(Settle(), 1);
  PassGate("UpdatePanel/ConfirmButton");
  EXPECT_THAT(openedUrls, ElementsAre(STORE + Settings::Current().applicationId));
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(PromotionsTest, AdvertsComeWithAHeroOnlyWhenSwitchedOn) {
  const auto isWithHero = [] { return Scenes::CurrentName() == "SuperNuvaki" && CustomButton::isEnable; };
  Launch("");
  {
    // The block removes this host before the second one registers.
    const AdvertHost host;
    TapOn("StartButton");
    ASSERT_TRUE(RunUntil(isWithHero, 5));
    EXPECT_THAT(host.calls, IsEmpty());
  }

  Launch(R"("status_info": {"use_banner": 1, "use_interstitial": 1})");
  const AdvertHost host;
  TapOn("StartButton");
  // The advert holds the change of scene back for as long as it is open, here for ten seconds.
  EXPECT_FALSE(RunUntil(isWithHero, 10));
  EXPECT_THAT(host.calls, ElementsAre("showInterstitial"));
  Interop::SendMessage("AndroidManager", "ClosedInterstitial");
  ASSERT_TRUE(RunUntil(isWithHero, 1));
  EXPECT_THAT(host.calls, ElementsAre("showInterstitial", "showBannerView"));

  Enter();
  EXPECT_THAT(host.calls, testing::Contains("hideBannerView"));
}

TEST_F(PromotionsTest, AnEndingShowsAdvertsBeforeTheNextHeroButNotBeforeTheMainScene) {
  Launch(R"("status_info": {"use_banner": 1, "use_interstitial": 1})");
  const AdvertHost host;
  // Skips the opening and the games by switching the scene's parts directly.
  const auto beginEnding = [this](EheroType hero) {
    CarouselState::EcurrentHeroType = hero;
    LoadScene(std::string(EnumName(hero)));
    FindNode("Opening")->SetActive(false);
    FindNode("Ending")->SetActive(true);
  };

  // This hero's ending leads back to the main scene, where neither kind of advert may be shown;
  // both method names begin with show.
  beginEnding(EheroType::RainbowSurri);
  ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "MainScene"; }, 60));
  EXPECT_THAT(host.calls, testing::Not(testing::Contains(testing::StartsWith("show"))));

  beginEnding(EheroType::ThorTavo);
  const auto isWithNextHero = [] { return Scenes::CurrentName() == "BatMan"; };
  EXPECT_FALSE(RunUntil(isWithNextHero, 40));
  EXPECT_EQ(host.calls.back(), "showInterstitial");
  Interop::SendMessage("AndroidManager", "ClosedInterstitial");
  ASSERT_TRUE(RunUntil(isWithNextHero, 1));
  // The banner is asked for only after the new scene has come in, hence the two steps.
  Step(2);
  EXPECT_EQ(host.calls.back(), "showBannerView");
}

TEST_F(PromotionsTest, APictureTooLargeForThePanelShrinksInProportion) {
  server.ServePicture("/wide.png", 1760, 400);
  server.ServePicture("/tall.png", 600, 1600);
  Launch(Notices({Notice("wide"), Notice("tall")}));
  // Both sides shrink by one factor: the wide picture by 880 / 1760 = 0.5 to fit the width, the
  // tall one by 400 / 1600 = 0.25 to fit the height.
  for (const auto& [name, size] : {std::pair{"wide", Vec2(880, 200)}, {"tall", Vec2(150, 400)}}) {
    AwaitNotice(name);
    EXPECT_EQ(At("layer/Picture")->Get<Image>()->Size(), size);
    PressBack();
  }
}

TEST_F(PromotionsTest, TheNoticesCloseButtonStandsClearOfTheSettingsButton) {
  // The world position is taken as the centre of the picture, with half the scaled size on each
  // side.
  const auto box = [](std::string_view path) {
    const Ref<Node> node = At(path);
    const Vec2 half = node->Get<Image>()->Size() * node->WorldScale() / 2.0f;
    return Rect{node->WorldPosition() - half, node->WorldPosition() + half};
  };
  server.ServePicture("/one.png", 30, 30);
  Launch(Notices({Notice("one")}));
  AwaitNotice("one");
  const Rect close = box("layer/CloseButton"), settings = box("SettingsButton");
  // Two boxes are apart as soon as one axis separates them; touching edges still count as apart.
  const bool apart = close.max.x <= settings.min.x || settings.max.x <= close.min.x || close.max.y <= settings.min.y ||
                     settings.max.y <= close.min.y;
  EXPECT_TRUE(apart);
}

TEST_F(PromotionsTest, NoticesComeInOrderAndAgainOnlyWhenDue) {
  server.ServePicture("/one.png", 320, 180);
  for (const char* path : {"/three.png", "/four.png"}) server.ServePicture(path, 30, 30);
  Launch(Notices({Notice("one"), Notice("two"), Notice("three", 0), Notice("four")}));
  AwaitNotice("one");
  // A picture that fits the panel keeps its own size.
  EXPECT_EQ(At("layer/Picture")->Get<Image>()->Size(), Vec2(320, 180));
  PassGate("GoButton");
  AwaitNotice("three");  // two has no picture
  PressBack();
  AwaitNotice("four");
  TapOn("layer/CloseButton");
  Step(2);
  EXPECT_FALSE(IsShown("Notice"));
  EXPECT_THAT(openedUrls, ElementsAre("https://example.com/one"));
  EXPECT_TRUE(Arrives("event_name=one&type=click"));
  EXPECT_TRUE(Arrives("event_name=four&type=show"));
  EXPECT_EQ(CountRequests("type=click"), 1);
  // A notice that was passed over for want of a picture is not reported as shown.
  EXPECT_EQ(CountRequests("event_name=two&type=show"), 0);

  server.ServePicture("/two.png", 30, 30);
  Preferences::SetString("affilate_last_show_time_four", "yesterday");
  // One was shown less than a day ago, and the unreadable time stored for four does not bring it
  // back either. Two comes because it now has a picture and a new mark, three because its interval
  // is 0.
  Launch(Notices({Notice("one"), Notice("four"), Notice("two", DAY, 2), Notice("three", 0)}));
  for (const char* name : {"two", "three"}) {  // changed, and past its interval
    AwaitNotice(name);
    PressBack();
  }
  EXPECT_FALSE(IsShown("Notice"));
}

TEST_F(PromotionsTest, ThePreferencesRememberOnlyAFewNoticesOfTheLatestAnswer) {
  // Makes notices that have only a key, numbered from first: keysOf(3, 1) gives n3.
  const auto keysOf = [](int first, int count) {
    std::vector<std::string> notices;
    for (int i = first; i < first + count; ++i) notices.push_back(fmt::format(R"({{"tbl_key": "n{}"}})", i));
    return notices;
  };
  std::vector<std::string> notices = keysOf(0, 6000);
  notices.insert(notices.begin(), fmt::format(R"({{"tbl_key": "{}"}})", std::string(100'000, 'k')));
  Launch(Notices(notices));
  // Of 6001 notices only 16 leave a key, and the small file shows that the key of 100,000 letters
  // was not written out.
  EXPECT_EQ(Preferences::KeysStartingWith("affilate_reset_time_key_").size(), 16);
  EXPECT_LT(std::filesystem::file_size(options.playerDataFolder / "preferences.json"), 4096);

  // n3 was in the previous answer and n9000 is new. The other stored keys go, because the latest
  // answer no longer has them.
  Launch(Notices({keysOf(3, 1).front(), keysOf(9000, 1).front()}));
  EXPECT_THAT(Preferences::KeysStartingWith("affilate_reset_time_key_"),
              ElementsAre("affilate_reset_time_key_n3", "affilate_reset_time_key_n9000"));
}

TEST_F(PromotionsTest, ANoticeThatIsStillLoadingTakesNoTapsAndCanBePassed) {
  // The server accepts the request but does not answer, so this notice stays in its loading state.
  server.Serve("/slow.png", {.manner = PromotionServer::Manner::Silent});
  for (const char* path : {"/one.png", "/last.png"}) server.ServePicture(path, 30, 30);
  Launch(Notices({Notice("one"), Notice("slow"), Notice("last")}));
  AwaitNotice("one");
  PassGate("GoButton");
  // The button is still visible while the next picture loads, but tapping it opens neither the
  // gate nor the previous notice's link.
  TapOn("GoButton");
  EXPECT_FALSE(IsShown("ParentGate"));
  EXPECT_THAT(openedUrls, ElementsAre("https://example.com/one"));
  ASSERT_TRUE(Arrives("GET /slow.png"));
  // Pictures are fetched one at a time, so the last one waits until the slow notice is passed.
  EXPECT_EQ(CountRequests("GET /last.png"), 0);

  PressBack();
  AwaitNotice("last");
  server.Stop();  // which ends the slow download
  // A layer whose scale leaves 1 is playing its entrance again. The end of the abandoned download
  // must not disturb the notice now on screen.
  EXPECT_FALSE(RunInRealTimeUntil([] { return At("layer")->Scale().x != 1; }, 0.5f)) << "it popped up again";
}

TEST_F(PromotionsTest, TheStorePopupTakesTurnsAndKeepsItsPeriodAcrossRestarts) {
  ServePopupPictures();
  Launch(Popups(NOW));
  EXPECT_EQ(PromotedApp(), "a");
  PressBack();  // no answer

  // Dismissing a with the back key started no period, so at the same server time the next in turn
  // appears.
  Launch(Popups(NOW));
  EXPECT_EQ(PromotedApp(), "b");
  PassGate("GoButton");
  EXPECT_EQ(PromotedApp(), "none");
  EXPECT_THAT(openedUrls, ElementsAre(STORE + std::string("b")));
  EXPECT_TRUE(Arrives("advertise/show .*home=0&list=0&banner=0&popup=1&popup_package=b"));
  EXPECT_TRUE(Arrives("advertise/click .*home=0&list=0&banner=0&popup=1&click_package=b"));

  // One millisecond short of the 24 hours since b was answered. Nothing is shown, yet the turn
  // still moves on, which is why a follows and not c.
  Launch(Popups(NOW + DAY - 1));
  EXPECT_EQ(PromotedApp(), "none") << "the turn of c passes unseen";

  // The period is over at exactly 24 hours.
  Launch(Popups(NOW + DAY));
  EXPECT_EQ(PromotedApp(), "a");
  EXPECT_EQ(CountRequests("GET /a.png"), 1) << "its picture is kept";
  TapOn("layer/CloseButton");

  // 600,000 hours are 2,160,000,000 seconds, more than the 2,147,483,647 that a signed 32-bit
  // number holds. An overflow would make the period look finished.
  Launch(Popups(NOW + 2 * DAY, 600'000));
  EXPECT_EQ(PromotedApp(), "none") << "a period whose seconds do not fit 32 bits";

  // The new fixDate clears both the period and the turn, so a comes first although its last
  // showing was at this very time.
  Launch(Popups(NOW + DAY, 24, 2));
  EXPECT_EQ(PromotedApp(), "a") << "a new mark starts afresh";

  // The mark is the same as in the launch before, so the fresh start can only come from rejecting
  // the negative index and the time that is not a number.
  Preferences::SetInt("popup_prev_idx", -3);
  Preferences::SetString("PopupTime", "soon");
  Launch(Popups(NOW + DAY, 24, 2));
  EXPECT_EQ(PromotedApp(), "a") << "damaged preferences count as absent";
}

TEST_F(PromotionsTest, NoGoButtonLeadsOutWithoutTheGateInEitherLanguage) {
  ServePopupPictures();
  server.ServePicture("/one.png", 30, 30);
  for (const char* language : {"English", "Korean"}) {
    Util::GetInstance().SetLanguage(language);
    // Otherwise the period begun in the first language's round would hide the popup in the second.
    Preferences::DeleteKey("PopupTime");
    Launch(Notices({Notice("one", 0)}) + "," + Popups(NOW));
    openedUrls.clear();
    AwaitNotice("one");
    TapOn("GoButton");
    EXPECT_TRUE(IsShown("ParentGate"));
    // The first press of the back key closes only the gate and leaves the notice beneath it open.
    PressBack();
    EXPECT_FALSE(IsShown("ParentGate"));
    EXPECT_EQ(TextOf("GoButton/Label"), "one") << "the back key closes the gate first";
    PassGate("GoButton");
    // The store popup follows by itself once the last notice is done.
    ASSERT_TRUE(RunInRealTimeUntil([] { return PromotedApp() != "none"; }));
    RunFor(0.4f);
    TapOn("GoButton");
    // A tap beside the gate closes it without opening the link.
    Tap({30, 360});
    EXPECT_FALSE(IsShown("ParentGate"));
    EXPECT_THAT(openedUrls, ElementsAre("https://example.com/one")) << language;
    PassGate("GoButton");
    // Only the start of the address is compared, because the app in turn differs between the two
    // rounds.
    EXPECT_THAT(openedUrls, ElementsAre("https://example.com/one", StartsWith(STORE))) << language;
  }
}

TEST_F(PromotionsTest, AServersLongTextsAreCutShortToTheirBoxesInEitherLanguage) {
  // Appends whole pieces, so a Korean character is not split at the end. The length is in bytes:
  // 300,000 of them are 100,000 characters of three bytes each.
  const auto repeat = [](std::string_view piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += piece;
    return text;
  };
  // Set as drawn on a screen of the design's size; the box cuts it short rather than shrink it past reading.
  const auto fitsItsBox = [](std::string_view path) {
    constexpr float LEGIBLE_SIZE = 24;
    const Ref<Text> text = At(path)->Get<Text>();
    // Typesets the text with its own box and font limits, so the check sees the cut that drawing
    // would make. A null texture fails the check.
    const TexturePtr drawn =
        Typeset({text->text, text->fontSize, text->Size(), text->align, text->color, text->minFontSize});
    return drawn && drawn->Width() <= text->Size().x && drawn->Height() <= text->Size().y &&
           text->minFontSize >= LEGIBLE_SIZE;
  };
  server.ServePicture("/long.png", 30, 30);
  server.ServePicture("/a.png", 300, 200);
  for (const bool isKorean : {false, true}) {
    Util::GetInstance().SetLanguage(isKorean ? "Korean" : "English");
    Preferences::DeleteKey("PopupTime");
    const std::string label = repeat(isKorean ? "가 보자 " : "Go there ", 180'000);
    const std::string caption = repeat(isKorean ? "봄" : "A", 300'000);
    Launch(fmt::format(
        R"("event_info": [{{"tbl_key": "long", "btn_text": "{}", "img_url": "{}"}}],
           "popup_list": [{{"package": "a", "img_text": "{}", "img_url": "{}", "img": "a.png"}}], "time": {})",
        label, server.Url("/long.png"), caption, server.Url("/"), NOW));
    ASSERT_TRUE(RunInRealTimeUntil([] { return IsShown("Notice"); }));
    RunFor(0.4f);
    EXPECT_TRUE(fitsItsBox("GoButton/Label")) << isKorean;
    // Twenty bytes end inside a Korean character, which does no harm because the comparison is by
    // bytes.
    EXPECT_THAT(TextOf("GoButton/Label"), StartsWith(label.substr(0, 20)));
    PressBack();
    // A caption tells the store popup from the notice before it, which has none.
    ASSERT_TRUE(RunInRealTimeUntil([] { return IsShown("Notice") && TextOf("Caption") != ""; }));
    EXPECT_TRUE(fitsItsBox("Caption")) << isKorean;
    EXPECT_TRUE(fitsItsBox("GoButton/Label")) << isKorean;
  }
}

TEST_F(PromotionsTest, APopupPictureThatDoesNotDecodeIsNotKept) {
  // The request succeeds but brings a web page instead of a picture. The app is then not promoted,
  // and no file is left that a later start could take for its picture.
  server.Serve("/a.png", {"<html>Please sign in</html>"});
  Launch(Popups(NOW));
  EXPECT_EQ(CountRequests("GET /a.png"), 1);
  EXPECT_EQ(PromotedApp(), "none");
  EXPECT_FALSE(std::filesystem::exists(Application::PersistentDataPath() / "a.png"));
}

TEST_F(PromotionsTest, WithoutADataFolderThePopupIsShownButNothingIsWritten) {
  const TemporaryFolder work;
  const std::filesystem::path before = std::filesystem::current_path();
  // With an empty data folder a careless write would go to a relative path. Working in an empty
  // folder makes such a file show up in the final check.
  std::filesystem::current_path(work.Path());
  ServePopupPictures();
  options.playerDataFolder.clear();
  Launch(Popups(NOW));
  EXPECT_EQ(PromotedApp(), "a");
  // Goes back before the temporary folder is removed at the end of the test.
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
}

TEST_F(PromotionsTest, TheGateGuardsTheMoreAppsAndVideoButtons) {
  Launch(fmt::format(
      R"("more_info": {{"package": "other", "icon": "{}"}}, "youtube_info": {{"link": "https://example.com/v"}})",
      server.ServePicture("/icon.png", 256, 256)));
  // The icon of 256 by 256 is reduced to the button's size.
  EXPECT_EQ(At("MoreAppsButton")->Get<Image>()->sprite->Size(), Vec2(94, 94));

  TapOn("MoreAppsButton");
  // Read once and used for the later holds, so the gate has to keep asking for the same colour
  // after a wrong or short hold.
  const Vec2 asked = PlaceOf(AskedButton());
  // Picks a button that is not asked for: green if red is wanted, otherwise red. Three seconds
  // would be enough on the right one.
  Hold(PlaceOf(AskedButton() == "ParentGate/RedButton" ? "ParentGate/GreenButton" : "ParentGate/RedButton"), 3);
  // The button reaches about 50 pixels from its centre: 51 misses it, and 49 below still counts.
  Hold(asked + Vec2(51, 0), 3);
  // Two holds of 1.9 seconds do not add up to one long enough; each press starts counting from
  // zero.
  Hold(asked, 1.9f);
  Hold(asked, 1.9f);
  EXPECT_THAT(openedUrls, IsEmpty());
  Hold(asked + Vec2(49, 0), 2.5f);
  EXPECT_FALSE(IsShown("ParentGate"));
  EXPECT_TRUE(Arrives("advertise/click .*home=1&list=0&banner=0&popup=0&click_package=other"));

  TapOn("VideoButton");
  Hold(PlaceOf(AskedButton()), 2.5f);
  EXPECT_THAT(openedUrls, ElementsAre(STORE + std::string("other"), "https://example.com/v"));
  EXPECT_TRUE(Arrives("click_package=youtube"));

  TapOn("VideoButton");
  PressBack();
  // One press of the back key closes the gate and must not open the exit popup as well. That comes
  // only at the end, when nothing else is open.
  EXPECT_FALSE(IsShown("ParentGate") || IsShown("ExitPopup"));
  TapOn("VideoButton");
  Tap({30, 360});
  EXPECT_FALSE(IsShown("ParentGate"));
  PressBack();
  EXPECT_TRUE(IsShown("ExitPopup"));
}

TEST_F(PromotionsTest, AVideoCellShowsItsStillAndPlaysOnceForADoubleCallBehindItsGate) {
  Enter();
  const Ref<CellController> list = At("VideoList")->Get<CellController>();
  list->CreateCell({{.videoLink = "https://example.com/0", .originImgUrl = server.ServePicture("/small.png", 120, 90)},
                    {.videoLink = "https://example.com/1", .originImgUrl = server.ServePicture("/1.png", 480, 360)}});
  // Started on the list itself and awaited in real time, since the stills come from the server.
  const RoutineHandle loading = list->StartRoutine(list->LoadThumbnails());
  ASSERT_TRUE(RunInRealTimeUntil([&] { return !loading.IsRunning(); }));
  EXPECT_EQ(At("ThumbImageArea1/Window/Thumbnail")->Get<Image>()->sprite->Size(), Vec2(307, 174));

  TapOn("ThumbImageArea1");
  // The second of waiting shows that the link is held back by the gate and not merely late.
  RunFor(1);
  EXPECT_THAT(openedUrls, IsEmpty());
  Hold(PlaceOf(AskedButton("VideoGate")), 2.5f);
  EXPECT_THAT(openedUrls, ElementsAre("https://example.com/1"));
  // Called directly, past the gate. The two calls in a row add a single opening of the cell chosen
  // last, which makes two in all with the one above.
  list->VideoPopupCall();
  list->VideoPopupCall();
  RunFor(1);
  EXPECT_THAT(openedUrls, ElementsAre("https://example.com/1", "https://example.com/1"));
}

}  // namespace
