#include "engine/platform/window.h"
#include "playtest/picked_hero.h"
#include "support/game_test.h"

namespace {

// The largest difference in any channel of any pixel.
int LargestDifference(const Texture& a, const Texture& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
    largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  }
  return largest;
}

class RedrawingTest : public GameTest, public testing::WithParamInterface<Redrawing> {
 protected:
  // Draws each frame where it changed, and compares some of them with the same frame drawn whole.
  void Play(int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      window.Draw();
      if (frame % 20 != 0) continue;
      const Texture changes = window.ReadPixels();
      window.DrawWhole();
      worst = std::max(worst, LargestDifference(changes, window.ReadPixels()));
      ++compared;
    }
  }

  Window window{{.offscreen = true, .redrawing = GetParam()}};
  int worst = 0, compared = 0;
};

TEST_P(RedrawingTest, FramesOfSeveralScenesLookAsWhenDrawnWhole) {
  Scenes::Load(Game::FIRST_SCENE);
  Play(240);  // the intro and the consent screen
  LoadScene("MainScene");
  Play(300);
  for (const EheroType hero : {EheroType::SuperNuvaki, EheroType::RainbowSurri}) {
    StartHeroScene(hero);
    Play(400);  // it comes in, and its opening plays
  }
  EXPECT_EQ(compared, 67);
  EXPECT_LE(worst, 2);
}

INSTANTIATE_TEST_SUITE_P(KeptFrames, RedrawingTest, testing::Values(Redrawing::CHANGES, Redrawing::CHANGES_OWN_FRAME),
                         [](const auto& kept) { return kept.param == Redrawing::CHANGES ? "Window" : "OwnFrame"; });

}  // namespace
