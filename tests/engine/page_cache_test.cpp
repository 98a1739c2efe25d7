#include "engine/render/page_cache.h"

#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/resources/index.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "support/packed.h"

namespace {

constexpr const char* INDEX = R"({
  "pages": [{"file": "kite.rgba.zst", "owner": "kite", "width": 1280, "height": 720},
            {"file": "boat.rgba.zst", "owner": "boat", "width": 1280, "height": 720}],
  "pictures": {"sky": {"page": 0, "rect": [0, 0, 8, 8], "size": [8, 8], "pivot": [4, 4], "quad": [-4, -4, 4, 4], "opaque": true},
               "sea": {"page": 1, "rect": [0, 0, 8, 8], "size": [8, 8], "pivot": [4, 4], "quad": [-4, -4, 4, 4], "opaque": true}},
  "recordings": {},
  "scenes": {"Menu": "shell", "Kite": "kite", "Boat": "boat"}
})";

class PageCacheTest : public EngineTest {
 protected:
  PageCacheTest() {
    Files::Write(folder / "index.json", INDEX);
    Files::Write(folder / "kite.rgba.zst", page);
    Files::Write(folder / "Scenes/Menu.yaml", "children: []");
    Files::Write(folder / "Scenes/Kite.yaml", "children: []");
    Files::Write(folder / "Scenes/Boat.yaml", "children: []");
    options.resourceFolder = folder;
    Restart();
  }

  const std::filesystem::path folder = options.playerDataFolder / "game";
  const std::string page = Packed(std::string(sizeof(Pixel) * 1280 * 720, '\xff'));
};

// Damage of the kinds that fuzzing found: a picture on no page got past reading and stopped the game where it was
// drawn, and a real where a whole number belongs, or one beyond an int, was garbled on the way in.
TEST_F(PageCacheTest, AnIndexThatDescribesItsPicturesWronglyIsDamaged) {
  const std::pair<std::string_view, std::string_view> DAMAGES[] = {
      {R"("page": 1)", R"("page": 2)"},
      {R"("width": 1280)", R"("width": 2e48)"},
  };
  for (const auto& [from, to] : DAMAGES) {
    std::string index = INDEX;
    index.replace(index.find(from), from.size(), to);
    Files::Write(folder / "index.json", index);
    EXPECT_THAT([&] { Resources::Open(folder); }, testing::ThrowsMessage<EngineError>(testing::HasSubstr("damaged")))
        << to;
  }
  Files::Write(folder / "index.json", INDEX);
  Resources::Open(folder);
}

// A page's file is removed once the page should be in memory, so reading it again shows as a fault.
TEST_F(PageCacheTest, APageIsReadWhenFirstDrawnAndFreedWhenItsSceneLeaves) {
  Window window({.offscreen = true});

  const auto enter = [&](const std::string& scene) {
    Scenes::Load(scene);
    const bool cameIn = RunUntil([&] { return Scenes::CurrentName() == scene; });
    window.Draw();
    return cameIn;
  };
  ASSERT_TRUE(enter("Kite"));
  std::filesystem::remove(folder / "kite.rgba.zst");
  Build("SpriteRenderer: {sprite: sky}");
  window.Draw();
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("kite.rgba.zst")))
      << "a page that nothing has drawn yet is not read";

  Files::Write(folder / "kite.rgba.zst", page);
  ASSERT_TRUE(enter("Boat"));
  ASSERT_TRUE(enter("Kite"));
  Build("SpriteRenderer: {sprite: sky}");
  window.Draw();
  std::filesystem::remove(folder / "kite.rgba.zst");
  window.Draw();
  EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << "a drawn page stays while its scene lasts";

  ASSERT_TRUE(enter("Menu"));
  Build("SpriteRenderer: {sprite: sky}");
  window.Draw();
  window.Draw();
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("kite.rgba.zst")));
}

TEST_F(PageCacheTest, ATextureThatIsUsedAgainShowsTheNewScenesPage) {
  Files::Write(folder / "boat.rgba.zst", Packed(std::string(sizeof(Pixel) * 1280 * 720, '\x40')));
  Window window({.offscreen = true});
  for (const auto& [scene, picture, red] : {std::tuple{"Kite", "sky", 0xff}, {"Boat", "sea", 0x40}}) {
    Scenes::Load(scene);
    ASSERT_TRUE(RunUntil([name = scene] { return Scenes::CurrentName() == name; }));
    Build(fmt::format("{{scale: 1000, SpriteRenderer: {{sprite: {}}}}}", picture));
    window.Draw();
    EXPECT_EQ(window.ReadPixels().Pixels().front().r, red) << scene;
  }
}

TEST_F(PageCacheTest, ADamagedPageIsOneFault) {
  Build("SpriteRenderer: {sprite: sky}");
  for (const std::string& damaged : {page.substr(0, page.size() / 2), Packed("too few pixels"), std::string("noise")}) {
    Files::Write(folder / "kite.rgba.zst", damaged);
    Window window({.offscreen = true});
    window.Draw();
    window.Draw();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("kite.rgba.zst is damaged")));
  }
}

// Threads that draw share the pages read before they began, so none may be made while they draw.
TEST_F(PageCacheTest, NoPageIsMadeWhileThreadsDraw) {
#ifdef NDEBUG
  GTEST_SKIP() << "a build without asserts";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PageCache<PixelPage> pages;
  const PageCache<PixelPage>::Drawing drawing(pages);
  EXPECT_DEATH(pages.Get(0), "made while threads draw");
#endif
}

}  // namespace
