/*
 * Shoots down obstacles that fall on two friends, and checks the gauge, the pace and the win. The
 * number broken is read back from a static gauge that runs from 0 to 1, which a test can also set
 * to bring on the win. An obstacle and the friend below it share a parent, whose first child is
 * the friend.
 */
#include "heroes/iron_nuvaki/game1.h"

#include "heroes/iron_nuvaki/game1_obstacle.h"
#include "heroes/shared/props.h"
#include "playtest/bot.h"
#include "support/hero_test.h"

namespace {

class RocksTest : public HeroTest {
 protected:
  RocksTest() { AwaitUnlock(); }

  static int Broken() {
    // Rounded, because a fraction such as 12/30 is not exact as a float and could be cut down to
    // 11.
    return static_cast<int>(
        std::lround(IronNuvaki_Game1::currentHitGauge * IronNuvaki_Game1_Obstacle::COMPLETE_HIT_COUNT));
  }
  auto Obstacles() const { return game->GetNode().GetAllInChildren<IronNuvaki_Game1_Obstacle>(); }

  // The seconds from the next obstacle to the one after it.
  float NextGap() {
    double began = 0;
    for (int i = 0; i < 2; ++i) {
      began = Time::Now();
      // Moves the obstacle just found off its starting height of 920, or the second pass would
      // find the same one at once. That second pass gives the gap measured.
      Step();
      EXPECT_TRUE(RunUntil([&] {
        return std::ranges::any_of(Obstacles(), [](const auto& obstacle) { return obstacle->GetNode().Y() == 920; });
      }));
    }
    return static_cast<float>(Time::Now() - began);
  }

  const Ref<IronNuvaki_Game1> game = Enter<IronNuvaki_Game1>(EheroType::IronNuvaki);
};

TEST_F(RocksTest, OnlyATouchInTheSkyFires) {
  Tap(Vec2(400, 295));
  EXPECT_EQ(TimesPlayed("eff_game3_gun2"), 0);
  Tap(Vec2(400, 305));
  EXPECT_EQ(TimesPlayed("eff_game3_gun2"), 1);
}

TEST_F(RocksTest, AShotBreaksOneObstacleOnly) {
  const Ref<Node> first = Obstacles().front()->GetNode();
  ASSERT_TRUE(RunUntil([&] { return first->Y() < 600; }));
  // A second rock at the same place, so one shot touches both.
  MakeProp("IronNuvaki_Game1_Rock", first->Parent(), first->Position());
  Tap(first);
  Step(5);
  EXPECT_EQ(Broken(), 1);
}

TEST_F(RocksTest, ALandingMakesTheFriendCryButCostsAndGainsNothing) {
  const Ref<Node> obstacle = Obstacles().front()->GetNode();
  const Ref<SkeletonAnimation> victim = obstacle->Parent()->Child(0)->Get<SkeletonAnimation>();
  EXPECT_TRUE(victim->IsPlaying(2));
  ASSERT_TRUE(RunUntil([&] { return victim->IsPlaying(3); }));
  // Time for the landed obstacle to be destroyed, after which the reference turns null.
  RunFor(0.6f);
  EXPECT_FALSE(obstacle);
  EXPECT_EQ(Broken(), 0);
}

TEST_F(RocksTest, ObstaclesComeFasterAsTheGaugeFills) {
  EXPECT_NEAR(NextGap(), 2.5f, 0.05f);
  ASSERT_TRUE(PlayUntil([] { return Broken() == 12; }));
  // At 12 of 30 the gap has already come down from 2.5 to 0.8 seconds.
  EXPECT_NEAR(NextGap(), 0.8f, 0.05f);
}

TEST_F(RocksTest, TheThirtiethBreakWins) {
  ASSERT_TRUE(PlayUntil(IsTouchLocked));
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }));
  EXPECT_EQ(Broken(), 30);
  for (const char* name : {"Gumo", "Blimo"}) EXPECT_TRUE(Named(game, name)->Get<SkeletonAnimation>()->IsPlaying(4));
}

TEST_F(RocksTest, WhatIsStillFallingAtTheWinCanNoLongerBeHit) {
  const Ref<Node> obstacle = Obstacles().front()->GetNode();
  ASSERT_TRUE(RunUntil([&] { return obstacle->Y() < 600; }));
  // Fills the gauge directly, so the win comes while this obstacle is still in the air.
  IronNuvaki_Game1::currentHitGauge = 1;
  ASSERT_TRUE(RunUntil(IsTouchLocked));

  MakeProp("IronNuvaki_Game1_Laiser", game->GetNode(), obstacle->Position());
  RunFor(1);
  EXPECT_EQ(Broken(), 30);
  // The friend keeps the winning animation, 4, and does not go over to the crying one, 3.
  EXPECT_TRUE(obstacle->Parent()->Child(0)->Get<SkeletonAnimation>()->IsPlaying(4));
}

}  // namespace
