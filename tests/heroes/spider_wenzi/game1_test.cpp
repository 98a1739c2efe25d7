/*
 * Tests a game in two parts: shooting webs at moths, then hauling Nuvaki up by tapping him. A
 * static count of catches joins the parts, and the tests write to it directly to reach the second
 * one without thirty real catches. Moths that are not wanted are switched off, so that a web meets
 * only what the test intends.
 */
#include "heroes/spider_wenzi/game1.h"

#include "heroes/spider_wenzi/enemy.h"
#include "support/hero_test.h"

namespace {

using EGameKind = SpiderWenzi_Game1::EGameKind;

class BridgeTest : public HeroTest {
 protected:
  BridgeTest() {
    Step(2);
    AwaitUnlock();
  }

  void LeaveOnly(const std::vector<Ref<Node>>& kept) {
    for (const Ref<Node>& moth : moths) moth->SetActive(std::ranges::count(kept, moth) > 0);
  }

  Ref<SpiderWenzi_Game1> game = Enter<SpiderWenzi_Game1>(EheroType::SpiderWenzi);
  std::vector<Ref<Node>> moths = Named(game, "Moths")->Children();
  Ref<Node> nuvaki = Named(game, "Nuvaki");
  // A reference to the game's own static counter, so assigning to it changes what the game sees.
  int& catches = SpiderWenzi_Game1::EnemyCatchedCnt;
};

TEST_F(BridgeTest, WebsFlyOnlyIntoTheWindowBelowWenziAndMissesGoBackToThePool) {
  // With no moth about, every web misses and has to find its own way back to the pool.
  LeaveOnly({});
  // The muzzle is at (640, 515) and the window reaches 72 degrees to each side of straight down.
  // At height 415, 305 to the side is 71.8 degrees and fires, while 310 is 72.1 and does not.
  // Touches at height 150 or lower, or above the muzzle, do not fire either.
  const std::pair<Vec2, int> CASES[] = {{{640, 151}, 1}, {{640, 150}, 0}, {{335, 415}, 1}, {{330, 415}, 0},
                                        {{945, 415}, 1}, {{950, 415}, 0}, {{640, 600}, 0}};
  for (const auto& [touch, webs] : CASES) {
    playedSounds.clear();
    Tap(touch);
    EXPECT_EQ(TimesPlayed("eff_game1_gun"), webs) << touch.x << ", " << touch.y;
    RunFor(0.3f);
  }
  for (const Ref<Node>& web : Named(game, "Webs")->Children()) EXPECT_FALSE(web->IsActive());
}

TEST_F(BridgeTest, MothsStayWithinReachHoweverLongTheChildWaits) {
  for (int second = 0; second < 600; ++second) {
    RunFor(1);
    for (const Ref<Node>& moth : moths) {
      const Vec2 fromMuzzle = moth->Position() - Vec2(640, 515);
      // The angle is measured from straight down, hence the negated Y: 0 is right below the
      // muzzle. A moth past 72 degrees could not be shot at.
      ASSERT_LT(std::atan2(std::abs(fromMuzzle.x), -fromMuzzle.y) * DEGREES_PER_RADIAN, 72) << moth->Name();
      ASSERT_GT(moth->Y(), 150);
    }
  }
}

TEST_F(BridgeTest, AMothComesBackSmallerFourTimes) {
  const Ref<Node> moth = moths.front();
  LeaveOnly({moth});
  // Each of the first four catches ends 0.075 smaller than the one before, down to 0.8; the fifth
  // leaves scale 0, and only then is the moth caught for good.
  for (const float scale : {1.025f, 0.95f, 0.875f, 0.8f, 0.0f}) {
    const int before = catches;
    Tap(moth);
    RunFor(0.3f);
    // The moth is still in its net here, so this tap must not raise the count a second time.
    Tap(moth);
    RunFor(2.4f);
    EXPECT_EQ(catches, before + 1) << "a moth in a net is not caught again";
    EXPECT_NEAR(moth->Scale().x, scale, 1e-4);
    EXPECT_EQ(moth->Get<SpiderWenzi_Enemy>()->IsCaught(), scale == 0);
  }
}

TEST_F(BridgeTest, TheRescueStartsOnceEvenIfTheCountSkipsThirty) {
  catches = 29;
  RunFor(1);
  EXPECT_FALSE(IsTouchLocked());
  // Jumps from 29 past 30, as two catches in one frame would; a check for exactly 30 would never
  // start the rescue.
  catches = 31;
  RunFor(10);
  EXPECT_EQ(game->GameKind(), EGameKind::RopePullGame);
  EXPECT_EQ(TimesPlayed("narr_spiderwenzi_game1_03"), 1);
}

TEST_F(BridgeTest, OnlyTapsOnNuvakiHaulHimUp) {
  catches = 30;
  RunFor(10);
  const float start = nuvaki->Y();
  Tap(Vec2(300, 300));
  RunFor(1);
  EXPECT_NEAR(nuvaki->Y(), start, 1);
  // In this part a tap beside him must not fire a web either.
  EXPECT_EQ(TimesPlayed("eff_game1_gun"), 0);

  int taps = 0;
  // The limit of 40 keeps the loop finite; the change of game kind should end it after 30 taps.
  for (; taps < 40 && game->GameKind() == EGameKind::RopePullGame; ++taps) {
    Tap(nuvaki);
    RunFor(0.3f);
  }
  EXPECT_EQ(taps, 30);
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }));
  EXPECT_NEAR(nuvaki->Y(), 575, 0.1);
}

}  // namespace
