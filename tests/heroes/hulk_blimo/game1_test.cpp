/*
 * Taps balloons out of the sky and checks the gauge, the cheers and the pump through progress and
 * sound counts. Each pop waits for a balloon within reach and taps it at its current place, so the
 * tests hold wherever the balloons drift.
 */
#include "heroes/hulk_blimo/game1.h"

#include "playtest/bot.h"
#include "support/hero_test.h"

namespace {

class BalloonTest : public HeroTest {
 protected:
  std::vector<Ref<Node>> Flying() const {
    return Visible(pool, [](Node& skin) { return skin.Get<CircleCollider>() && IsInReach(skin.WorldPosition()); });
  }

  void Pop(int count) {
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(RunUntil([&] { return !Flying().empty(); }));
      Step(2);
      // Looked up again after the two steps, because the balloons have moved and the earlier list
      // may be out of date.
      const auto flying = Flying();
      Tap(pool->ToLocal(flying.back()->WorldPosition()));
    }
  }

  Ref<HulkBlimo_Game1> game = Enter<HulkBlimo_Game1>(EheroType::HulkBlimo);
  Ref<Node> pool = Named(game, "Balloons");
};

TEST_F(BalloonTest, TheTwentiethPopStopsTheMachineAndClearsTheSky) {
  Pop(1);
  EXPECT_EQ(TimesPlayed("eff_gumo_joy01~03"), 1) << "Gumo cheers first";
  EXPECT_EQ(TimesPlayed("eff_nuvaki_joy01~03"), 0);
  // Nineteen of twenty pops are done here, which is the fastest the machine gets before the win.
  Pop(18);
  EXPECT_FALSE(IsTouchLocked());
  EXPECT_EQ(TimesPlayed("eff_gumo_joy01~03"), 2);
  EXPECT_EQ(TimesPlayed("eff_nuvaki_joy01~03"), 2);
  EXPECT_EQ(TimesPlayed("eff_game1_angry"), 10);
  EXPECT_NEAR(Named(game, "Machine")->Get<SkeletonAnimation>()->timeScale, 1.95f, 0.001f);
  const int pumpsBefore = TimesPlayed("eff_game1_pump");
  RunFor(3);
  // 3 / 0.22 is about 13.6, so 13 pumps with one either way.
  EXPECT_NEAR(TimesPlayed("eff_game1_pump") - pumpsBefore, 13, 1) << "a nearly full gauge pumps every 0.22 s";

  Pop(1);
  EXPECT_TRUE(IsTouchLocked());
  const int pumps = TimesPlayed("eff_game1_pump");
  RunFor(0.6f);  // the last balloon bursts before its fade is over, which must raise no fault
  EXPECT_EQ(pool->ChildCount(), 0);
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }));
  EXPECT_EQ(TimesPlayed("eff_game1_pump"), pumps);
}

TEST_F(BalloonTest, ABalloonOnTheNozzleCannotBePopped) {
  RunFor(1.6f);
  Tap(Vec2(349, 350));
  EXPECT_EQ(game->Progress(), 0);
}

TEST_F(BalloonTest, MissedBalloonsAreUsedAgainAndCountOnce) {
  RunFor(30);
  const int balloons = pool->ChildCount();
  RunFor(30);
  // An equal count after another 30 seconds shows that the pool has stopped growing.
  EXPECT_EQ(pool->ChildCount(), balloons);
  EXPECT_EQ(game->Progress(), 0);
  EXPECT_GT(TimesPlayed("narr_hulkblimo_game1_02"), 0);

  Pop(1);
  // One pop of twenty is 0.05; a balloon counted again after its reuse would give more.
  EXPECT_FLOAT_EQ(game->Progress(), 0.05f);
}

}  // namespace
