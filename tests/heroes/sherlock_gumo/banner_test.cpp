/*
 * Enters one hero's third game with a banner of 100 already reported, plays on through the next
 * two, and checks that each stands 50 higher than its usual layout and that the run still ends in
 * a single win.
 */
#include "heroes/sherlock_gumo/game3.h"
#include "heroes/sherlock_gumo/game4.h"
#include "heroes/sherlock_gumo/game5.h"
#include "support/hero_test.h"

namespace {

class BannerTest : public HeroTest {
 protected:
  // Reported in the constructor, so that the banner is known before the test body enters the game.
  BannerTest() { ReportBanner(100); }
};

TEST_F(BannerTest, TheLastThreeGamesRiseAboveItAndCanStillBeWon) {
  const Ref<SherlockGumo_Game3> hunt = Enter<SherlockGumo_Game3>(EheroType::SherlockGumo);
  EXPECT_EQ(hunt->GetNode().Y(), 50);
  EXPECT_FALSE(Named(hunt, "Rock")->IsActive());

  const Ref<Node> climb = FindNode("Game4");
  ASSERT_TRUE(PlayUntil([&] { return climb->IsActive() && !IsTouchLocked(); }));
  // The last term is the lift, the same 50 that the first game's node shows as its Y.
  EXPECT_FLOAT_EQ(Named(climb, "Bar")->Y(), -170 + 235 + 50);

  const Ref<Node> box = FindNode("Game5");
  ASSERT_TRUE(PlayUntil([&] { return box->IsActive() && !IsTouchLocked(); }));
  EXPECT_FLOAT_EQ(Named(box, "KeyBar")->Y(), -115 + 200 + 50);
  EXPECT_TRUE(PlayUntil([&] { return gameEnds == 1; }));
}

}  // namespace
