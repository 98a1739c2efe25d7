#include "engine/platform/window.h"
#include "playtest/picked_hero.h"
#include "support/game_test.h"

namespace {

// The largest difference in any channel of any pixel, and how many pixels differ by more than `allowed`.
struct Difference {
  int largest = 0, beyond = 0;
};
Difference Compare(const Texture& a, const Texture& b, int allowed) {
  Difference difference;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
    const int largest = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    difference.largest = std::max(difference.largest, largest);
    difference.beyond += largest > allowed;
  }
  return difference;
}

struct Way {
  std::string name;
  WindowOptions options;
};
void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

// Plays the intro and the consent screen, the carousel, and two heroes' openings as they come in, and
// compares every twentieth frame.
class FramesTest : public GameTest {
 protected:
  template <class Compare>
  void PlayScenes(Compare&& compare) {
    const auto play = [&](int frames) {
      for (int frame = 1; frame <= frames; ++frame) {
        Step();
        compare(frame % 20 == 0);
      }
    };
    Scenes::Load(Game::FIRST_SCENE);
    play(240);
    LoadScene("MainScene");
    play(300);
    for (const EheroType hero : {EheroType::SuperNuvaki, EheroType::RainbowSurri}) {
      StartHeroScene(hero);
      play(400);
    }
  }
};

class RedrawingTest : public FramesTest, public testing::WithParamInterface<Way> {};

// Draws each frame where it changed, and compares some of them with the same frame drawn whole.
TEST_P(RedrawingTest, FramesOfSeveralScenesLookAsWhenDrawnWhole) {
  Window window(GetParam().options);
  int worst = 0, compared = 0;
  PlayScenes([&](bool isCompared) {
    window.Draw();
    if (!isCompared) return;
    const Texture changes = window.ReadPixels();
    window.DrawWhole();
    worst = std::max(worst, Compare(changes, window.ReadPixels(), 2).largest);
    ++compared;
  });
  EXPECT_EQ(compared, 67);
  EXPECT_LE(worst, 2);
}

INSTANTIATE_TEST_SUITE_P(
    KeptFrames, RedrawingTest,
    testing::Values(Way{"Window", {.offscreen = true, .painting = Painting::DRIVER}},
                    Way{"OwnFrame",
                        {.offscreen = true, .redrawing = Redrawing::CHANGES_OWN_FRAME, .painting = Painting::DRIVER}},
                    Way{"Processor", {.offscreen = true, .painting = Painting::PROCESSOR}}),
    [](const auto& way) { return way.param.name; });

// The game's own painter shows what the graphics driver shows.
TEST_F(FramesTest, TheProcessorPaintsWhatTheDriverPaints) {
  Window driver({.offscreen = true, .painting = Painting::DRIVER});
  Window processor({.offscreen = true, .painting = Painting::PROCESSOR});
  ASSERT_TRUE(processor.IsPaintedByProcessor());
  ASSERT_FALSE(driver.IsPaintedByProcessor());
  int worst = 0, beyond = 0, compared = 0;
  PlayScenes([&](bool isCompared) {
    driver.Draw();
    processor.Draw();
    if (!isCompared) return;
    const Difference difference = Compare(driver.ReadPixels(), processor.ReadPixels(), 2);
    worst = std::max(worst, difference.largest);
    beyond += difference.beyond;
    ++compared;
  });
  EXPECT_EQ(compared, 67);
  EXPECT_LE(worst, 2);
  EXPECT_EQ(beyond, 0);
}

}  // namespace
