/*
 * Plays the duel between the hero and Tavo with hits dealt by the test instead of by the fighters.
 * The fixture enters the game, switches off the nodes that hold shots and batteries, and lets six
 * seconds pass before a test begins. Hit then puts a shot or a battery on its target, and the
 * outcome is read from the fighters' getters, from the count of played sounds and from Tavo's
 * static fever fields. Those static fields are also written by tests that must keep a fever from
 * starting.
 */
#include "heroes/iron_nuvaki/game3.h"

#include "heroes/iron_nuvaki/game3_actor.h"
#include "heroes/iron_nuvaki/game3_enemy.h"
#include "heroes/iron_nuvaki/game3_window.h"
#include "heroes/shared/props.h"
#include "playtest/bot.h"
#include "support/hero_test.h"

namespace {

using Tavo = IronNuvaki_Game3_Enemy;

constexpr auto HERO_SHOT = "IronNuvaki_Game3_NormalShot";
constexpr auto TAVO_SHOT = "IronNuvaki_Game3_EnemyNormalShot";
constexpr auto BATTERY = "IronNuvaki_Game3_SuperItem";

// The fighters' own shots are out of play, so that the test deals every hit.
class DuelTest : public HeroTest {
 protected:
  DuelTest() {
    // The firing sounds go on without the shots, so Volleys and TavoShots can still count them.
    for (const char* name : {"HeroShots", "TavoShots", "SuperItems"}) Named(game, name)->SetActive(false);
    RunFor(6);
  }

  void Hit(NodeArg target, std::string_view with, int times = 1) {
    for (int i = 0; i < times; ++i) {
      // The position is read anew for each shot because the target may have moved. Two frames let
      // the shot touch it, and destroying the shot before the next one keeps the contacts
      // separate.
      const Ref<Node> shot = MakeProp(with, game->GetNode(), target->Position());
      Step(2);
      shot->Destroy();
    }
  }

  // How often a sound is heard in the next seconds.
  int Heard(std::string_view key, float seconds) {
    // Clearing first limits the count to this stretch of time. It also means that a later
    // TimesPlayed knows nothing of what was heard before this call.
    playedSounds.clear();
    RunFor(seconds);
    return TimesPlayed(key);
  }
  int Volleys(float seconds) { return Heard("eff_game3_gun2", seconds); }
  int TavoShots(float seconds) { return Heard("eff_game3_gun3", seconds); }

  // Holds the hero level with Tavo, or far from him.
  bool AimUntil(bool atTavo, const std::function<bool()>& condition) {
    return RunUntil([&] {
      // Tavo moves, so the hero's height is set again before each check of the condition.
      hero->GetNode().SetY(tavo->GetNode().Y() + (atTavo ? 0 : 1000));
      return condition();
    });
  }

  // The order of these fields matters: hero and tavo are looked up in game, and all three must
  // exist before the constructor's body runs.
  const Ref<IronNuvaki_Game3> game = Enter<IronNuvaki_Game3>(EheroType::IronNuvaki);
  const Ref<IronNuvaki_Game3_Actor> hero = game->GetNode().GetInChildren<IronNuvaki_Game3_Actor>();
  const Ref<Tavo> tavo = game->GetNode().GetInChildren<Tavo>();
};

TEST_F(DuelTest, TheHeroIsDraggedOnlyUpAndDown) {
  Drag(hero->GetNode().Position(), {900, 700}, 0.3f);
  EXPECT_EQ(hero->GetNode().Position(), Vec2(450, 520));
}

TEST_F(DuelTest, AWindUpHoldsTavoStillAndEndsInAMissile) {
  ASSERT_TRUE(RunUntil([&] { return tavo->IsWindingUp(); }));
  const float y = tavo->GetNode().Y();
  // With the next wait this brackets the wind-up: no shot in the first 0.85 seconds, then the
  // missile's sound within 0.2 more.
  EXPECT_EQ(TavoShots(0.85f), 0);
  EXPECT_EQ(tavo->GetNode().Y(), y);
  EXPECT_EQ(Heard("eff_game3_gun4", 0.2f), 1);
  EXPECT_EQ(TavoShots(3.3f), 5);
  EXPECT_NE(tavo->GetNode().Y(), y);
}

TEST_F(DuelTest, TwentySixHitsBringAFeverOfFiveSeconds) {
  Hit(tavo, HERO_SHOT, 25);
  EXPECT_FALSE(Tavo::isFever);
  EXPECT_EQ(TimesPlayed("narr_ironnuvaki_game3_07"), 1);
  Hit(tavo, HERO_SHOT);
  ASSERT_TRUE(Tavo::isFever);

  // 4.8 seconds are still inside the fever; the 0.5 that follow reach 5.3 and lie past its end.
  EXPECT_EQ(TavoShots(4.8f), 0);
  EXPECT_TRUE(hero->IsBeamOut());
  RunFor(0.5f);
  EXPECT_FALSE(Tavo::isFever);
  EXPECT_FALSE(hero->IsBeamOut());
  EXPECT_EQ(Tavo::currentFeverHitCount, 0);
  EXPECT_EQ(Volleys(2.03f), 3);
  // Volleys cleared the sounds, so this asks whether Tavo fired during the last 2.03 seconds,
  // after the fever.
  EXPECT_GT(TimesPlayed("eff_game3_gun3"), 0);
}

TEST_F(DuelTest, ABatteryFillsTheFeverGaugeButOnlyAHitStartsTheFever) {
  Hit(tavo, HERO_SHOT, 24);
  // 24 hits are two short of the 26 that a fever takes without a battery. The battery fills the
  // gauge, and the 25th hit then sets the fever off.
  Hit(hero, BATTERY);
  RunFor(1);
  ASSERT_GE(Tavo::currentFeverHitCount, 1);
  EXPECT_FALSE(Tavo::isFever);
  Hit(tavo, HERO_SHOT);
  EXPECT_TRUE(Tavo::isFever);
}

TEST_F(DuelTest, TheBeamHurtsOnlyWhileItTouches) {
  Hit(tavo, HERO_SHOT, 26);
  ASSERT_TRUE(AimUntil(true, [&] { return tavo->Strength() < 0.7f; }));
  // The strength may be read once the beam has let go of Tavo; a value taken earlier could still
  // fall. The rest of the fever is then spent away from him.
  ASSERT_TRUE(AimUntil(false, [&] { return !tavo->IsInBeam(); }));
  const float strength = tavo->Strength();
  ASSERT_TRUE(AimUntil(false, [] { return !Tavo::isFever; }));
  EXPECT_EQ(tavo->Strength(), strength);
}

TEST_F(DuelTest, AHitStopsTheFiringUnlessABatteryShieldsHim) {
  Hit(hero, TAVO_SHOT);
  EXPECT_EQ(Volleys(0.68f), 0);
  Hit(hero, BATTERY);
  RunFor(1);
  Hit(hero, TAVO_SHOT);
  EXPECT_EQ(Volleys(0.68f), 1);
  EXPECT_NEAR(Tavo::currentFeverHitCount, 16.0f / 101, 1e-5f);
}

TEST_F(DuelTest, AHitJustBeforeAndAfterABatteryDoesNotSilenceHimForGood) {
  for (const char* toucher : {TAVO_SHOT, BATTERY, TAVO_SHOT}) Hit(hero, toucher);
  RunFor(5);
  // Three volleys in 2.03 seconds is the same rate as after a fever, so his firing has fully
  // recovered.
  EXPECT_EQ(Volleys(2.03f), 3);
}

TEST_F(DuelTest, TheWindowCracksThreeTimesAtMost) {
  const auto window = game->GetNode().GetInChildren<IronNuvaki_Game3_Window>();
  Hit(window, TAVO_SHOT, 5);
  EXPECT_EQ(window->Cracks(), 3);
  EXPECT_EQ(TimesPlayed("eff_game1_glassbroke"), 3);
}

// The hundred and first hit leaves a hair of strength; the defeat waits for the gauge to show the
// next one and comes with the first shot after that.
TEST_F(DuelTest, ShotsAloneTakeAHundredAndTwoHits) {
  const auto shoot = [&](int times) {
    for (int i = 0; i < times; ++i) {
      // Emptying the gauge before each hit keeps a fever from starting, so no beam adds to the
      // damage of the counted shots.
      Tavo::currentFeverHitCount = 0;
      Hit(tavo, HERO_SHOT);
    }
  };
  shoot(101);
  EXPECT_GT(tavo->Strength(), 0);
  shoot(1);
  EXPECT_LE(tavo->Strength(), 0);
  RunFor(0.5f);
  EXPECT_FALSE(tavo->IsDefeated());
  shoot(1);
  EXPECT_TRUE(tavo->IsDefeated());
  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }));
}

TEST_F(DuelTest, DefeatedInTheBeamTavoStaysDownAndTheGameEndsOnce) {
  // 80 hits are enough to start a fever but fewer than the 102 that shots alone need, which leaves
  // the last of the strength to the beam.
  Hit(tavo, HERO_SHOT, 80);
  ASSERT_TRUE(AimUntil(true, [&] { return tavo->IsDefeated(); }));
  const float strength = tavo->Strength();
  Hit(tavo, HERO_SHOT);

  EXPECT_EQ(TavoShots(12), 0);
  EXPECT_EQ(tavo->Strength(), strength);
  EXPECT_EQ(gameEnds, 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DuelTest, DefeatedAtTheEndOfAWindUpTavoFiresNoMissile) {
  while (tavo->Strength() > 0) {
    Tavo::currentFeverHitCount = 0;
    Hit(tavo, HERO_SHOT);
  }
  // A wind-up may already be running. Waiting for it to end and for the next to begin makes the
  // 0.85 seconds below count from the start of one.
  ASSERT_TRUE(RunUntil([&] { return !tavo->IsWindingUp(); }));
  ASSERT_TRUE(RunUntil([&] { return tavo->IsWindingUp(); }));
  RunFor(0.85f);
  // His strength is already used up, so this one hit defeats him, just before the missile would
  // leave.
  Hit(tavo, HERO_SHOT);
  ASSERT_TRUE(tavo->IsDefeated());
  EXPECT_EQ(Heard("eff_game3_gun4", 5), 0);
  EXPECT_EQ(TimesPlayed("eff_game3_gun3"), 0);
}

}  // namespace
