/*
 * Plays the game of ghosts and friends at the windows by tapping whoever stands there. Strike
 * waits for a fresh target of one tag, taps it and lets the gauge settle; the tests then compare
 * sounds, Surri's position and the game's static level and gauge, which have to start afresh when
 * the game is entered again.
 */
#include "heroes/rainbow_surri/game1.h"

#include "support/hero_test.h"

namespace {

using Windows = RainbowSurri_Game1;

class WindowsTest : public HeroTest {
 protected:
  std::vector<Ref<Node>> Standing(ETag tag) {
    return Visible(game, [tag](Node& node) { return node.HasTag(tag) && node.Get<Collider>()->IsEnabled(); });
  }

  // Strikes the next one of that kind to show up, and waits for the gauge.
  void Strike(ETag tag) {
    // Waiting for the windows to be empty of that kind first means the tap meets a newcomer, not
    // one that was already struck.
    ASSERT_TRUE(RunUntil([&] { return Standing(tag).empty(); }, 120));
    ASSERT_TRUE(RunUntil([&] { return !Standing(tag).empty(); }, 120));
    Tap(Standing(tag).front());
    RunFor(0.55f);
  }

  Ref<Windows> game = Enter<Windows>(EheroType::RainbowSurri);
};

TEST_F(WindowsTest, AFriendCostsNothingAndTwentyGhostsWinThroughTheLevels) {
  Strike(ETag::Wrong);
  EXPECT_EQ(TimesPlayed("eff_game1_hitheadbangbang"), 1);
  EXPECT_EQ(Windows::gaugeBar->FillAmount(), 0);

  for (int ghosts = 1; ghosts <= 20; ++ghosts) {
    ASSERT_FALSE(IsTouchLocked());
    Strike(ETag::Collect);
    // The two comparisons add up to the level's number: 0 for 3 ghosts, 1 from the 4th and 2 from
    // the 10th.
    EXPECT_EQ(static_cast<int>(Windows::_currentLevel), (ghosts >= 4) + (ghosts >= 10)) << ghosts;
  }
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }, 6));
  EXPECT_TRUE(Standing(ETag::Collect).empty());

  game = Enter<Windows>(EheroType::RainbowSurri);
  EXPECT_EQ(Windows::_currentLevel, Windows::ELevel::Eazy);
  EXPECT_EQ(Windows::currentGauge, 0);
}

TEST_F(WindowsTest, TapsNearTheEdgeOrDuringAStrikeDoNotStrike) {
  RunFor(1.6f);
  Tap(Vec2(640, 95));
  EXPECT_EQ(TimesPlayed("eff_game1_hit"), 0);

  Tap(Vec2(300, 400));
  // This tap comes while the first strike is under way and must be dropped: one hit sound, and
  // Surri stays where the first tap sent her.
  Tap(Vec2(900, 400));
  EXPECT_EQ(TimesPlayed("eff_game1_hit"), 1);
  EXPECT_EQ(Named(game, "Surri")->Position(), Vec2(200, 490));
  RunFor(0.3f);
  EXPECT_EQ(Named(game, "Surri")->Position(), Vec2(182, 155));
}

}  // namespace
