/*
 * Plays a game of tapping bouts followed by a held beam, and checks progress, sounds and the guide
 * hand against simulated time. The fixture enters the game and finds the nodes to watch, and its
 * helpers tap at a steady rate, play on to the beam or hold a finger on the hero. Progress within
 * a bout comes from tapping; the beam is driven by holding, and a release takes time back.
 */
#include "heroes/super_nuvaki/game2.h"

#include "support/hero_test.h"

namespace {

using ELocationStep = SuperNuvaki_Game2::ELocationStep;

class MeteorTest : public HeroTest {
 protected:
  MeteorTest() { AwaitUnlock(); }

  void TapSteadily(int taps) {
    for (int i = 0; i < taps; ++i) {
      Tap(Vec2(900, 300));
      Step(7);  // 0.15 s from tap to tap
    }
  }

  void ReachTheBeam() {
    ASSERT_TRUE(PlayUntil([&] { return game->LocationStep() == ELocationStep::Laiser; }));
    ASSERT_TRUE(RunUntil([&] { return !guide->IsActive(); }));
  }

  void HoldHero(float seconds) {
    Press(hero->Position());
    RunFor(seconds);
    Release();
  }

  // Members are initialised in the order they are declared, so the game must come before the nodes
  // looked up in it.
  Ref<SuperNuvaki_Game2> game = Enter<SuperNuvaki_Game2>(EheroType::SuperNuvaki);
  Ref<Node> hero = Named(game, "Hero");
  Ref<Node> earth = Named(game, "Earth");
  Ref<Node> guide = Named(game, "Guide");
};

TEST_F(MeteorTest, SteadyTapsFillAtTheFullRateAndAPauseCostsOnlyGround) {
  TapSteadily(9);
  EXPECT_EQ(game->GameState(), PushContest::EGameState::Push);
  EXPECT_NEAR(game->Progress(), 9 * 0.15f * 0.325f, 0.01f);
  EXPECT_EQ(TimesPlayed("eff_game2_fragment"), 3);

  RunFor(0.1f);
  const float progress = game->Progress();
  RunFor(30);
  EXPECT_EQ(game->Progress(), progress);
  EXPECT_EQ(game->LocationStep(), ELocationStep::Left);
  EXPECT_NEAR(hero->X(), 350, 2);
  EXPECT_NEAR(earth->Scale().x, 1.4f, 0.001f);
  const Ref<Node> space = Named(game, "Space");
  EXPECT_NEAR(space->X(), 1000, 5);
  EXPECT_LE(space->X() + space->Child(0)->X() - 640, 0) << "the left edge of space shows";
}

TEST_F(MeteorTest, EveryThirdPauseCoaxesAndEveryThirdTapCheersAcrossTheBouts) {
  constexpr auto COAX = "narr_supernuvaki_game2_08~10";
  for (int pause = 1; pause <= 3; ++pause) {
    EXPECT_EQ(TimesPlayed(COAX), 0);
    TapSteadily(1);
    RunFor(0.5f);
  }
  EXPECT_EQ(TimesPlayed(COAX), 1);

  while (!IsTouchLocked()) TapSteadily(1);
  const int taps = TimesPlayed("eff_success");
  // Only a remainder tells a count that goes on from one that starts anew. After 10 taps there
  // were 3 cheers, and 3 - 10 % 3 = 2 more taps reach the twelfth and the fourth cheer; a counter
  // reset between the bouts would stay silent.
  ASSERT_NE(taps % 3, 0) << "choose a game in which the first bout ends between two cheers";
  EXPECT_EQ(TimesPlayed("eff_game2_fragment"), taps / 3);
  AwaitUnlock();
  TapSteadily(3 - taps % 3);
  EXPECT_EQ(TimesPlayed("eff_game2_fragment"), taps / 3 + 1);
}

TEST_F(MeteorTest, TheEarthDoesNotGrowBehindThePopup) {
  ASSERT_TRUE(RunUntil([&] { return game->LocationStep() == ELocationStep::Left; }));
  Input::PressBackKey();
  Step(2);
  const Vec2 scale = earth->Scale();
  RunFor(5);
  EXPECT_EQ(earth->Scale(), scale);
}

TEST_F(MeteorTest, TapsBetweenTwoBoutsCountForNothing) {
  ASSERT_TRUE(PlayUntil(IsTouchLocked));
  const int heard = TimesPlayed("eff_success");
  TapSteadily(10);
  EXPECT_EQ(TimesPlayed("eff_success"), heard);
  AwaitUnlock();
  EXPECT_EQ(game->Bout(), 2);
  EXPECT_EQ(game->Progress(), 0);
}

TEST_F(MeteorTest, LettingGoRewindsTheBeamAndBringsTheHandBack) {
  ReachTheBeam();
  HoldHero(2);
  RunFor(4.8f);
  EXPECT_FALSE(guide->IsActive());
  RunFor(0.4f);
  EXPECT_TRUE(guide->IsActive());

  RunFor(4.2f);
  HoldHero(2);
  EXPECT_FALSE(IsTouchLocked()) << "the first hold was given back";
  RunFor(0.2f);
  // The beam now stands at about 2 - 0.2 + 0.9 = 2.7 s of holding, which is enough, though 2 s was
  // not. Had the pause cleared everything, 0.9 s would fall short.
  HoldHero(0.9f);
  EXPECT_TRUE(IsTouchLocked()) << "a short pause gives back only its own length";

  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
