/*
 * Drives the native bridge with a recording host, with the harness's own host and with none, and
 * the dummy manager directly, checking calls sent, messages received and callbacks run. The notes
 * collect callbacks in the order they run, while the host collects outgoing calls as short lines
 * of class, method and text arguments. Receive lets one frame pass after a message before anything
 * is checked.
 */
#include "modules/native/dummy_native_manager.h"
#include "modules/native/native_manager.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

// A plug-in that notes its calls and answers none.
struct RecordingHost final : Interop::Host {
  Interop::Value CallStatic(std::string_view className, std::string_view) override {
    // The handle carries the class name, so that later calls on the object can be recorded under
    // it.
    return Interop::Handle{std::string(className)};
  }
  Interop::Value Call(const Interop::Handle& object, std::string_view method,
                      const Interop::Arguments& arguments) override {
    // Keeps what follows the last dot. Without a dot rfind gives npos, and adding one wraps to 0,
    // so the whole name stays.
    std::string call = object.className.substr(object.className.rfind('.') + 1) + "." + std::string(method);
    for (const Interop::Value& argument : arguments) {
      if (const auto* text = std::get_if<std::string>(&argument)) call += " " + *text;
    }
    calls.push_back(call);
    return {};
  }

  std::vector<std::string> calls;
};

class NativeTest : public GameTest {
 protected:
  static auto& Bridge() { return NativeManager::NativeBridge(); }
  Callback<> Note(const std::string& what) {
    return {this, [this, what] { notes.push_back(what); }};
  }
  void Receive(const std::string& method, const std::string& argument = "") {
    Interop::SendMessage("AndroidManager", method, argument);
    Step();
  }

  RecordingHost host;
  std::vector<std::string> notes;
};

TEST_F(NativeTest, SpeaksThePlugInsProtocol) {
  Interop::SetHost(&host);
  // The capitalised On leaves no call in the list below: actions are matched exactly.
  for (const char* action : {"on", "On", "off"}) Bridge().BannerAd(action);
  Receive("OnInitAdmob");
  Bridge().InterstitialAd("on", Note("replaced"));
  // This callback replaces the earlier one, while both requests still reach the plug-in. The
  // second ClosedInterstitial below finds no callback left to run.
  Bridge().InterstitialAd("on", Note("closed"));
  EXPECT_THAT(
      host.calls,
      ElementsAre("Util.init", "AdmobManager.init", "AdmobManager.showBannerView", "AdmobManager.hideBannerView",
                  "AdmobManager.addBanner banner", "AdmobManager.loadInterstitial interstitial",
                  "AdmobManager.showInterstitial interstitial", "AdmobManager.showInterstitial interstitial"));
  Receive("ClosedInterstitial");
  Receive("ClosedInterstitial");
  EXPECT_THAT(notes, ElementsAre("closed"));
}

TEST_F(NativeTest, TheBannerHeightFollowsTheReports) {
  EXPECT_EQ(Bridge().GetBannerHeight(), 0);
  Receive("OnSuccessAddBanner", "120");
  Receive("BannerHeight", "90px");
  EXPECT_EQ(Bridge().GetBannerHeight(), 60);
  EXPECT_FLOAT_EQ(Bridge().GetBannerHeight(100, 720), 100.0f / 3);
  Receive("OnFailedAddBanner", "no fill");
  EXPECT_EQ(Bridge().GetBannerHeight(), 0);
}

TEST_F(NativeTest, NobodyIsLeftWaitingOnTheDesktopOrWithoutAPlugIn) {
  for (const bool hasPlugIn : {true, false}) {
    Restart();
    if (!hasPlugIn) Interop::SetHost(nullptr);
    // At time scale zero a callback that waited for game time would never come.
    Time::SetScale(0);
    Step();
    NativeManager::NativeEvent().AddIntroVideoListener(Note("video"));
    Bridge().ShowIntroVideo();
    Bridge().InterstitialAd("on", Note("advert"));
    Step();
    // The exchange hands the notes over and empties them for the next round.
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("video", "advert"));
    EXPECT_EQ(Bridge().GetVersionCode(), hasPlugIn ? Settings::Current().versionCode : 0);
  }
}

TEST_F(NativeTest, TheStandInAnswersAtOnceAndOpensOnlyWebPages) {
  auto& standIn = *Node::Create("StandIn")->Add<Dravo::Module::Native::DummyNativeManager>();
  standIn.AddIntroVideoListener(Note("video"));
  standIn.ShowIntroVideo();
  for (const char* action : {"on", "off"}) standIn.InterstitialAd(action, Note(action));
  // No frame has passed since the calls, so the callbacks must have run inside them.
  EXPECT_THAT(notes, ElementsAre("video", "on", "off"));

  for (const char* url : {"file:///etc/passwd", "https://page.example/"}) standIn.OpenWebView(url);
  EXPECT_THAT(openedUrls, ElementsAre("https://page.example/"));
  EXPECT_EQ(standIn.GetBannerHeight(100, 720), 0);
  EXPECT_EQ(standIn.GetVersionCode(), 0);
}

TEST_F(NativeTest, OnlyWebAddressesFromTheServerReachTheBrowser) {
  Bridge().MoreApp("there.is.no.store.yet");
  Settings::Current().storeAddress = "https://store.example/?id=";
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", ""}) {
    Bridge().ShowYoutube(url);
    Bridge().OpenWebView(url);
    Bridge().OpenWebAppView(url);
  }
  Bridge().ShowYoutube("https://video.example/1");
  // The ampersand and equals sign are encoded, so the whole text stays the value of id and adds no
  // parameter of its own.
  Bridge().MoreApp("a.b&next=c");
  EXPECT_THAT(openedUrls, ElementsAre("https://video.example/1", "https://store.example/?id=a.b%26next%3Dc"));
}

}  // namespace
