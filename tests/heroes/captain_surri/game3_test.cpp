/*
 * Plays a duel against a row of enemies by putting props straight onto a fighter instead of aiming
 * them, then reads the outcome from played sounds, tagged nodes, strength and the game step.
 * Entering the game happens in the member initialisers, so the constructor body can already run
 * the clock forward. The shared enemy starts as the first child of the row, and a test that goes
 * on to later enemies has to replace it, because hits are aimed at whatever it holds.
 */
#include "heroes/captain_surri/game3.h"

#include "heroes/captain_surri/game3_enemy.h"
#include "heroes/shared/props.h"
#include "support/hero_test.h"

namespace {

class FiveDuelsTest : public HeroTest {
 protected:
  static constexpr auto GUN = "eff_gmae3_gun";
  static constexpr auto COIN = "eff_game1_goldencoin";

  FiveDuelsTest() { RunFor(3.1f); }

  // Searches afresh at each call, so the result turns null as soon as no super item is visible.
  Ref<Node> Item() const {
    const auto items = Visible(FindNode("EnemyShots"), ETag::SuperItem);
    return items.empty() ? Ref<Node>() : items.front();
  }

  // Puts one of Surri's shots right on the enemy.
  void HitEnemy() {
    MakeProp("CaptainSurri_NormalShot", game->GetNode(), enemy->GetNode().Position());
    Step(2);
  }

  void WeakenUntilAnItemDrops() {
    // The defeat check ends the loop if no item ever drops; the assertion below then reports it.
    while (!Item() && !enemy->IsDefeated()) {
      HitEnemy();
      RunFor(0.25f);
    }
    ASSERT_TRUE(Item());
  }

  Ref<Node> PutOnSurri(std::string_view name) {
    const Ref<Node> thing = MakeProp(name, FindNode("EnemyShots"), surri->Position());
    Step(3);
    return thing;
  }

  void LeaveTheFight() { surri->SetPosition({300, -500}); }

  Ref<CaptainSurri_Game3> game = Enter<CaptainSurri_Game3>(EheroType::CaptainSurri);
  Ref<Node> surri = game->GetNode().Find("Surri");
  Ref<CaptainSurri_Game3_Enemy> enemy = FindNode("Enemies")->Child(0)->Get<CaptainSurri_Game3_Enemy>();
};

TEST_F(FiveDuelsTest, AWeakenedEnemyDropsItsItemsOneAtATime) {
  LeaveTheFight();
  WeakenUntilAnItemDrops();
  EXPECT_NEAR(enemy->Strength(), 0.6f, 0.02f);  // the hit after the one that passed 0.65
  // One item is out already, so the first hit must not add a second. After each wait of 3.1
  // seconds the next hit is counted: one again, then none.
  for (const int itemsAfterAHit : {1, 1, 0}) {
    HitEnemy();
    EXPECT_EQ(Visible(game, ETag::SuperItem).size(), itemsAfterAHit);
    RunFor(3.1f);
  }
}

TEST_F(FiveDuelsTest, ADefeatTakesAFlyingItemAndItsSoundAway) {
  LeaveTheFight();
  WeakenUntilAnItemDrops();
  const Ref<Node> item = Item();
  while (!enemy->IsDefeated()) HitEnemy();
  EXPECT_FALSE(item);
  EXPECT_EQ(game->GameStep(), 1);
  // Counted after the defeat, so a coin sound still to come from the removed item would raise it
  // in the 4.3 seconds that follow.
  const int coins = TimesPlayed(COIN);
  RunFor(2.3f);
  EXPECT_FALSE(FindNode("Enemies")->Child(1)->IsActive());
  RunFor(2);
  EXPECT_TRUE(FindNode("Enemies")->Child(1)->IsActive());
  EXPECT_EQ(TimesPlayed(COIN), coins);
}

TEST_F(FiveDuelsTest, AHitStopsHerFireAndSheCanTakeNothingMeanwhile) {
  LeaveTheFight();
  // The seconds tell how long her gun stays silent. For 1.7, no shot may sound in the first 1.5
  // seconds, and exactly one must have by 1.75.
  for (const auto& [name, seconds] :
       {std::pair{"CaptainSurri_EnemyShot", 1.7f}, {"CaptainSurri_EnemyMissile0", 2.3f}}) {
    EXPECT_FALSE(PutOnSurri(name)->IsActive());
    const int shots = TimesPlayed(GUN);
    const Ref<Node> item = PutOnSurri("CaptainSurri3_SuperItem");
    EXPECT_TRUE(item->IsActive());
    // Removed by hand, or she could take it once the hit wears off.
    item->Destroy();
    RunFor(seconds - 0.2f);
    EXPECT_EQ(TimesPlayed(GUN), shots) << name;
    RunFor(0.25f);
    EXPECT_EQ(TimesPlayed(GUN), shots + 1) << name;
  }
}

TEST_F(FiveDuelsTest, TheBeamShieldsHerAndDrainsTheEnemyTenTimesASecond) {
  PutOnSurri("CaptainSurri3_SuperItem");
  EXPECT_FALSE(PutOnSurri("CaptainSurri_EnemyMissile0")->IsActive());
  EXPECT_EQ(TimesPlayed("eff_fail"), 0);

  const auto follow = [&](float seconds) {
    // Her height is set again before each step, as the enemy moves and would otherwise leave the
    // beam.
    for (int frame = 0; frame < seconds / Time::FRAME; ++frame, Step()) surri->SetY(enemy->GetNode().Y() + 50);
  };
  follow(1.5f);
  const float before = enemy->Strength();
  follow(1);
  // Ten drains of 1/30 make a third in one second; the tolerance leaves room for one drain more or
  // less at the edges.
  EXPECT_NEAR(before - enemy->Strength(), 10.0f / 30, 1.5f / 30);
  RunFor(1.3f);
  EXPECT_FALSE(enemy->IsInBeam());
}

TEST_F(FiveDuelsTest, AHitThatWearsOffAfterTheLastDefeatDoesNotEndHerCheering) {
  constexpr int HAPPY_ANIMATION = 3;
  LeaveTheFight();
  for (const Ref<Node>& next : FindNode("Enemies")->Children()) {
    ASSERT_TRUE(RunUntil([&] { return next->IsActive(); }));
    enemy = next->Get<CaptainSurri_Game3_Enemy>();
    while (enemy->Strength() > 0.1f) HitEnemy();
    // Hit her while the enemy is nearly beaten, so that the effect outlasts the last defeat and
    // wears off during the cheering.
    PutOnSurri("CaptainSurri_EnemyShot");
    while (!enemy->IsDefeated()) HitEnemy();
  }
  ASSERT_TRUE(surri->HasTag(ETag::HitLaiser));
  const int shots = TimesPlayed(GUN);
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }));
  EXPECT_EQ(TimesPlayed(GUN), shots);
  EXPECT_TRUE(surri->Get<SkeletonAnimation>()->IsPlaying(HAPPY_ANIMATION));
}

TEST_F(FiveDuelsTest, TheFifthDefeatIsShownInSlowMotionAndEndsTheGame) {
  ASSERT_TRUE(PlayUntil([&] { return game->GameStep() == CaptainSurri_Game3::ENEMY_COMPLETE_COUNT; }));
  EXPECT_EQ(Time::Scale(), 0.25f);
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }, 6));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(TimesPlayed("narr_captainsurri_game3_13"), 1);
}

TEST_F(FiveDuelsTest, APopupThatOpensAsTheSlowMotionEndsStillPausesTheGame) {
  ASSERT_TRUE(PlayUntil([&] { return Time::Scale() == 0.25f; }));
  const double end = Time::Now() - Time::Delta() + 0.55;  // it began a frame ago
  // Stops one frame before the slow motion is due to end, so the popup's pause and the return to
  // normal speed meet. The pause must win.
  ASSERT_TRUE(RunUntil([&] { return Time::HasReached(Time::Now() + Time::Delta(), end); }));
  Input::PressBackKey();
  Step(2);
  EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
