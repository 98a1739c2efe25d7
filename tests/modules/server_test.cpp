/*
 * Runs the server client and two picture caches against a local promotion server, waiting in real
 * time for the answers. Await turns a request with a callback into a returned value; Init and
 * Download build on it. A test serves its replies, asks, and compares the results or the list of
 * requests that arrived. The client keeps the last start-up record in initResponse, which a failed
 * request empties.
 */
#include "engine/platform/files.h"
#include "modules/server/server_manager.h"
#include "modules/server/web_texture_cache.h"
#include "support/game_test.h"
#include "support/promotion_server.h"

using testing::ElementsAre;

namespace {

using Manner = PromotionServer::Manner;

class ServerTest : public GameTest {
 protected:
  ServerTest() {
    BuildStage();
    Settings::Current().applicationId = "my.game";
  }

  template <class Result, class Ask>
  std::decay_t<Result> Await(Ask ask) {
    // Result may be a const reference, which optional cannot hold, so the decayed type is stored
    // and the answer copied into it.
    std::optional<std::decay_t<Result>> result;
    ask(Callback<Result>(this, [&](Result answer) { result.emplace(answer); }));
    EXPECT_TRUE(RunInRealTimeUntil([&] { return result.has_value(); }));
    // Without an answer value() throws, which ends the test instead of letting it go on with
    // nothing.
    return result.value();
  }
  std::optional<InitResponse> Init(PromotionServer::Reply reply) {
    server.Serve(PromotionServer::INIT_PATH, std::move(reply));
    return Await<const std::optional<InitResponse>&>([&](auto done) { client.InitRequest(done); });
  }
  TexturePtr Download(const std::string& url) {
    return Await<TexturePtr>([&](auto done) { Util::GetInstance().DownloadTexture(url, done); });
  }

  PromotionServer server;
  ServerManager& client = ServerManager::Instance();
};

TEST_F(ServerTest, SendsTheFourForms) {
  using Logged = const std::optional<LogResponse>&;
  server.Serve("/rpc/mobile/advertise/show", {R"({"data": "ok"})"});
  // The language is still English here; it changes to Korean before the click and the event, so
  // the forms differ in their language or country field.
  Init({"{}"});
  EXPECT_EQ(Await<Logged>([&](auto done) { client.LogShowRequest(1, 0, 0, 0, "", done); }).value().data, "ok");
  Util::GetInstance().SetLanguage("Korean");
  Await<Logged>([&](auto done) { client.LogClickRequest(0, 2, 3, 1, "other.game", done); });
  // The expected body shows the escaping: the ampersand becomes %26, the equals sign %3D and the
  // Korean syllable its three UTF-8 bytes, %EB%B4%84.
  Await<Logged>([&](auto done) { client.LogEventRequest("a&b=봄", "click", done); });

  EXPECT_THAT(server.Requests(),
              ElementsAre("POST /rpc/mobile/other/main/init/v2/ package_name=my.game&os=android&language=english",
                          "POST /rpc/mobile/advertise/show package=my.game&os=android&country=english"
                          "&home=1&list=0&banner=0&popup=0&popup_package=",
                          "POST /rpc/mobile/advertise/click package=my.game&os=android&country=korean"
                          "&home=0&list=2&banner=3&popup=1&click_package=other.game",
                          "POST /rpc/mobile/advertise/event package=my.game&os=android&country=korean"
                          "&event_name=a%26b%3D%EB%B4%84&type=click"));
}

TEST_F(ServerTest, KeepsTheStartUpRecordWithDefaultsForWhatIsAbsent) {
  // The time and the interval do not fit in 32 bits. An unknown field and a null must not spoil
  // the rest of the record.
  Init({R"({"status_info": {"use_banner": 1, "version_code": 7}, "time": 1700000000000, "unknown": [1],
            "more_info": null, "event_info": [{"btn_text": "가기", "interval": 86400000000}]})"});
  const InitResponse& record = client.initResponse.value();
  EXPECT_EQ(record.status_info.use_banner, 1);
  EXPECT_EQ(record.status_info.use_interstitial, 0);
  EXPECT_EQ(record.status_info.version_code, 7);
  EXPECT_EQ(record.time, 1700000000000);
  EXPECT_EQ(record.event_info.at(0).btn_text, "가기");
  EXPECT_EQ(record.event_info.at(0).interval, 86400000000);
  EXPECT_TRUE(record.popup_list.empty());
}

TEST_F(ServerTest, AWholeNumberWrittenAsARealCounts) {
  // Whole reals are accepted up to the edge of their type: 2147483647.0 is the greatest 32-bit
  // int, and -9.2e18 lies just above the 64-bit minimum of about -9.22e18.
  Init({R"({"status_info": {"use_banner": 1.0, "version_code": -2.0}, "time": 1.7e12, "popup_period": 2147483647.0,
            "event_info": [{"interval": -9.2e18}]})"});
  const InitResponse& record = client.initResponse.value();
  EXPECT_EQ(record.status_info.use_banner, 1);
  EXPECT_EQ(record.status_info.version_code, -2);
  EXPECT_EQ(record.time, 1'700'000'000'000);
  EXPECT_EQ(record.popup_period, 2147483647);
  EXPECT_EQ(record.event_info.at(0).interval, -9'200'000'000'000'000'000);
}

TEST_F(ServerTest, EveryBadAnswerIsNoAnswerAndEmptiesTheRecord) {
  // Some values sit just beyond a limit: 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits,
  // 2147483648.0 is one past the greatest int, and 9.3e18 exceeds the 64-bit maximum of about
  // 9.22e18. The huge reply is a valid record followed by 2 MiB of spaces, so only its size can
  // rule it out. The 200,000 nested brackets would strain a parser that recurses once per level.
  const std::pair<std::string, PromotionServer::Reply> cases[] = {
      {"500", {.body = "{}", .status = 500}},
      {"cut short", {.body = "{}", .manner = Manner::CutShort}},
      {"empty", {""}},
      {"not JSON", {"<html>"}},
      {"not a record", {"[]"}},
      {"text for a number", {R"({"status_info": {"use_banner": "yes"}})"}},
      {"record for a list", {R"({"popup_list": {}})"}},
      {"out of range", {R"({"popup_period": 4294967297})"}},
      {"a fraction", {R"({"status_info": {"use_banner": 1.5}})"}},
      {"a real out of range", {R"({"popup_period": 2147483648.0})"}},
      {"a real beyond 64 bits", {R"({"time": 9.3e18})"}},
      {"deep", {std::string(200'000, '[') + std::string(200'000, ']')}},
      {"huge", {"{}" + std::string(2 << 20, ' ')}},
      {"redirect to a file", {.status = 302, .location = "file:///etc/passwd"}},
  };
  for (const auto& [name, reply] : cases) {
    // A good answer first fills the record, so that its absence afterwards is the work of the bad
    // one.
    ASSERT_TRUE(Init({"{}"}));
    EXPECT_FALSE(Init(reply)) << name;
    EXPECT_FALSE(client.initResponse) << name;
  }

  client.limits.seconds = 0.3f;
  EXPECT_FALSE(Init({.body = "{}", .manner = Manner::Silent}));
  server.Stop();
  EXPECT_FALSE(Init({"{}"})) << "refused";
}

TEST_F(ServerTest, AnAnswerForSomebodyWhoHasGoneIsKeptButNotDelivered) {
  const Ref<Node> asker = Node::Create("Asker");
  // The callback belongs to the node, which is gone before the answer arrives: the client still
  // stores the record but runs no callback.
  client.InitRequest({asker, [](const auto&) { ADD_FAILURE(); }});
  asker->Destroy();
  EXPECT_TRUE(RunInRealTimeUntil([&] { return client.initResponse.has_value(); }));
}

TEST_F(ServerTest, WithoutAHostNothingIsSentAndEverythingIsOff) {
  Settings::Current().serverHost = LoadSettings().serverHost;
  client.LogShowRequest(1, 0, 0, 0, "");
  // An answer comes even so, with defaults: use_banner is 0 although the reply held ready says 1.
  EXPECT_EQ(Init({R"({"status_info": {"use_banner": 1}})"}).value().status_info.use_banner, 0);
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(ServerTest, APictureIsDownloadedOnceForEachCache) {
  const std::string url = server.ServePicture("/a.png", 30, 20);
  const TexturePtr first = Download(url);
  ASSERT_TRUE(first);
  EXPECT_EQ(Download(url), first);
  EXPECT_EQ(Await<SpritePtr>([&](auto done) { Util::GetInstance().DownloadSprite(url, done); })->Size(), Vec2(30, 20));
  EXPECT_THAT(server.Requests(), ElementsAre("GET /a.png"));

  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(
        Await<TexturePtr>([&](auto done) { client.StartRoutine(WebTextureCache::Instance().GetTexture(url, done)); }));
  }
  // The second cache shares nothing with the first: it fetches the picture once itself and answers
  // the second round from what it kept.
  EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(ServerTest, EachCacheStaysWithinItsBoundByLettingTheOldestFreePictureGo) {
  using Get = std::function<TexturePtr(const std::string&)>;
  const Get fromHub = [&](const std::string& url) { return Download(url); };
  const Get forButtons = [&](const std::string& url) {
    return Await<TexturePtr>(
        [&](auto done) { client.StartRoutine(WebTextureCache::Instance().GetTexture(url, done)); });
  };
  const std::tuple<std::string, Get, const PictureStore*> caches[] = {
      {"hub", fromHub, &DravoWebTextureCache::Instance().Pictures()},
      {"buttons", forButtons, &WebTextureCache::Instance().Pictures()}};
  // A quarter of the bound each, with the copy for drawing.
  constexpr int WIDTH = 1024, HEIGHT = PictureStore::MAX_PIXELS / 4 / WIDTH;

  for (const auto& [cache, get, pictures] : caches) {
    const auto url = [&](const char* name) { return server.Url(fmt::format("/{}/{}.png", cache, name)); };
    const auto fetch = [&](const char* name) { return get(url(name)); };
    const auto downloads = [&](const char* name) {
      return std::ranges::count(server.Requests(), fmt::format("GET /{}/{}.png", cache, name));
    };
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      server.ServePicture(fmt::format("/{}/{}.png", cache, name), WIDTH, HEIGHT);
    }
    server.ServePicture(fmt::format("/{}/huge.png", cache), 2048, 2048);

    // Holding this pointer keeps the picture in use, so it must outlast newer ones.
    const TexturePtr held = fetch("a");
    for (const char* name : {"b", "c", "d"}) ASSERT_TRUE(fetch(name)) << cache;
    fetch("c");
    EXPECT_EQ(pictures->Bytes(), PictureStore::BOUND_BYTES) << cache;
    // Four quarters fill the bound, so a fifth picture needs room. The oldest, a, is held; b is
    // the oldest free one and goes.
    ASSERT_TRUE(fetch("e"));
    EXPECT_EQ(pictures->Bytes(), PictureStore::BOUND_BYTES) << cache << ": b went";
    for (const char* name : {"a", "c", "d", "e"}) fetch(name);
    EXPECT_EQ(downloads("b"), 1) << cache;
    ASSERT_TRUE(fetch("b"));
    EXPECT_EQ(downloads("b"), 2) << cache << ": fetched again";
    EXPECT_EQ(fetch("a"), held) << cache;
    EXPECT_EQ(downloads("a"), 1) << cache << ": held, so kept";
    EXPECT_FALSE(fetch("huge")) << cache << ": larger than the whole bound";
  }
}

TEST_F(ServerTest, AFailedDownloadGivesNothingAndIsTriedAgain) {
  const std::filesystem::path localPicture = options.playerDataFolder / "local.png";
  // The file is a valid picture, so its refusal must come from the address and not from its
  // content.
  ASSERT_TRUE(Files::Write(localPicture, PromotionServer::Png(1, 1)));
  server.Serve("/text.png", {"not a picture"});
  for (const std::string& url :
       {server.Url("/late.png"), server.Url("/text.png"), server.ServePicture("/wide.png", 60000, 1),
        "file://" + localPicture.string(), std::string()}) {
    EXPECT_FALSE(Download(url)) << url;
  }
  // The first address in the list is served only now; a remembered failure would keep this from
  // working.
  EXPECT_TRUE(Download(server.ServePicture("/late.png", 1, 1)));
}

}  // namespace
