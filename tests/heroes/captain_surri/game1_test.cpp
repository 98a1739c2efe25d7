/*
 * Shoots at riders on a turning ring and checks the tutorial, the hit count, the speeds, the super
 * item and the win. The helpers wait until a rider with the wanted tag comes into the sight's
 * reach, tap, and give the shot time to land. Hits are worked out from the gauge, which is static
 * and belongs to the game class, so tests can also add hits directly to reach a stage sooner.
 */
#include "heroes/captain_surri/game1.h"

#include "support/hero_test.h"
#include "toolkit/effects/short_lived.h"

namespace {

using Ring = CaptainSurri_Game1;

class RingShootingTest : public HeroTest {
 protected:
  static constexpr auto MISS_VOICE = "narr_captainsurri_game1_08";

  // The count is stored as a fraction of the gauge; rounding, rather than cutting off, absorbs the
  // float error when it is scaled back.
  static int Hits() { return static_cast<int>(std::lround(Ring::currentHitCount * Ring::FILLAMOUNT_POWER)); }

  Ref<Node> InSight(ETag tag) const {
    for (const Ref<Node>& rider : Visible(game, tag)) {
      // The shot reaches riders at the lower left, and one whose collider is off cannot be hit.
      // The result is empty when nobody is there.
      const bool isArriving = rider->X() < -300 && rider->Y() < 0;
      if (isArriving && rider->Get<BoxCollider>()->IsEnabled()) return rider;
    }
    return {};
  }

  void Shoot() {
    Tap(DESIGN_CENTER);
    RunFor(0.4f);
  }

  void Shoot(ETag tag) {
    ASSERT_TRUE(RunUntil([&] { return InSight(tag) && !IsTouchLocked(); }, 60));
    Shoot();
  }

  void ShootEnemiesUntil(int hits) {
    // The target is a total, not a number of further hits. Up to twice as many shots allow for
    // misses: from 5 hits to 6, at most 12.
    for (int shot = 0; shot < 2 * hits && Hits() < hits; ++shot) Shoot(ETag::Enemy);
    ASSERT_EQ(Hits(), hits);
  }

  Ref<Ring> game = Enter<Ring>(EheroType::CaptainSurri);
};

TEST_F(RingShootingTest, TheTutorialHoldsTheFirstRiderInSightUntilItIsHit) {
  RunFor(10);
  const Ref<Node> rider = InSight(ETag::Enemy);
  ASSERT_TRUE(rider);
  const Vec2 heldAt = rider->Position();
  RunFor(20);
  EXPECT_EQ(rider->Position(), heldAt);

  Shoot();
  EXPECT_EQ(Hits(), 1);
  EXPECT_EQ(TimesPlayed(MISS_VOICE), 0);
  EXPECT_FALSE(FindNode("Game1")->Find("Guide")->IsActive());

  Shoot();  // the next rider is still far off
  EXPECT_EQ(Hits(), 1);
  EXPECT_EQ(TimesPlayed(MISS_VOICE), 1);

  // Once the tutorial is over the ring must move on and fill up with riders.
  RunFor(40);
  EXPECT_EQ(Visible(game, ETag::Enemy).size(), Ring::MAX_OBJECT_COUNT);
}

// The ring stops when the hand shows, and stays so until a shot lands: a rider that were not
// well inside the shot then would leave the game stuck.
TEST_F(RingShootingTest, TheTutorialStopsTheFirstRiderWellInsideTheShot) {
  const Ref<Node> guide = game->GetNode().Find("Guide");
  const Ref<Node> ring = game->GetNode().Find("RingedPlanet/Ring");
  Vec2 lastStep{};
  Vec2 last{};
  // Keeps the rider's movement over the last frame before the hand shows. The first difference is
  // taken from zero and means nothing, but later frames overwrite it.
  ASSERT_TRUE(RunUntil(
      [&] {
        const Ref<Node> rider = ring->Find("0");
        if (rider && !guide->IsActive())
          lastStep = rider->WorldPosition() - std::exchange(last, rider->WorldPosition());
        return guide->IsActive();
      },
      15));
  const Rect shot = game->GetNode().Find("Surri")->Child(0)->Get<BoxCollider>()->WorldBounds();
  const Rect rider = ring->Find("0")->Get<BoxCollider>()->WorldBounds();
  // Dividing by the frame time gives a speed, so this is the way travelled in 0.15 s. The boxes
  // must overlap that much earlier, exactly then, and that much later.
  const Vec2 spare = lastStep * (0.15f / Time::FRAME);
  for (const float side : {-1.0f, 0.0f, 1.0f}) {
    const Vec2 min = rider.min + spare * side;
    const Vec2 max = rider.max + spare * side;
    EXPECT_TRUE(min.x < shot.max.x && shot.min.x < max.x && min.y < shot.max.y && shot.min.y < max.y) << side;
  }
}

TEST_F(RingShootingTest, TheRingSpeedsUpAtSixAndFifteenHitsAndThirtyWin) {
  // The pairs sit on either side of each change: 5 and 6 hits, then 14 and 15. The 29 shows that
  // no further change comes before the win.
  for (const auto& [hits, speed] : {std::pair{5, 1.0f}, {6, 1.35f}, {14, 1.35f}, {15, 1.7f}, {29, 1.7f}}) {
    ShootEnemiesUntil(hits);
    EXPECT_EQ(game->RingSpeed(), speed) << hits;
  }
  Shoot(ETag::Enemy);
  EXPECT_EQ(game->Stage(), Ring::EStage::Complete);

  // The last hit's sparks play out, and the gauge gets to its end.
  const auto sparks = FindNode("Sight")->GetAllInChildren<ShortLived>();
  ASSERT_FALSE(sparks.empty());
  const Vec2 sparkAt = sparks.back()->GetNode().Position();
  RunFor(0.2f);
  EXPECT_NE(sparks.back()->GetNode().Position(), sparkAt);
  RunFor(0.2f);
  EXPECT_EQ(Ring::gaugeBar->FillAmount(), 1);
  EXPECT_TRUE(RunUntil([&] { return gameEnds == 1; }, 5));
}

TEST_F(RingShootingTest, TheSuperItemSweepsTheRingAndCountsFour) {
  ShootEnemiesUntil(6);
  Shoot(ETag::SuperItem);
  // Taken before the sweep, because the riders that it clears would no longer be listed
  // afterwards.
  const auto riders = Visible(game, ETag::Enemy);
  ASSERT_FALSE(riders.empty());
  EXPECT_TRUE(IsTouchLocked());
  RunFor(5);
  // 6 + 4 = 10, however many riders were swept away; that is still below 15, so the speed stays at
  // 1.35.
  EXPECT_EQ(Hits(), 10);
  EXPECT_FALSE(IsTouchLocked());
  EXPECT_EQ(game->RingSpeed(), 1.35f);
  for (const Ref<Node>& rider : riders) EXPECT_FALSE(rider->IsActive());
  EXPECT_TRUE(RunUntil([&] { return Visible(game, ETag::SuperItem).size() == 1; }));
}

TEST_F(RingShootingTest, WinningWhileTheSuperItemIsOnItsWayEndsTheGameCleanly) {
  ShootEnemiesUntil(15);
  Shoot(ETag::SuperItem);
  // 15 + 15 = 30 wins the game while the item's sweep is still to come, and its voice must then
  // stay silent.
  Ring::CountHits(15, 0.1f);
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }, 5));
  EXPECT_EQ(TimesPlayed("narr_captainsurri_game1_09"), 0);
}

}  // namespace
