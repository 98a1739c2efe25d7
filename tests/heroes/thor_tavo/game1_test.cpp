/*
 * Drags a finger across the screen at several speeds and checks how much charge a swipe adds, when
 * the character glows and when the game ends. Swipe first waits for the touch lock to lift, then
 * drags from a fixed point; the guide hand and the spoken reminder are checked against idle time.
 */
#include "heroes/thor_tavo/game1.h"

#include "support/hero_test.h"

namespace {

constexpr Vec2 START{200, 500};
constexpr float QUICK = 0.1f;
constexpr float SLOW = 1;

class CloudSwipeTest : public HeroTest {
 protected:
  void AwaitTurn() {
    Step();
    AwaitUnlock();
  }

  void Swipe(float seconds, float length = 250) {
    AwaitTurn();
    Drag(START, START + Vec2(length, 0), seconds);
  }

  // In slow thunders.
  float Charge() const { return game->Charge() * ThorTavo_Game1::COMPLETE_THUNDER_COUNT; }

  Ref<ThorTavo_Game1> game = Enter<ThorTavo_Game1>(EheroType::ThorTavo);
  Ref<Node> guide = Named(game, "Guide");
};

struct Pace {
  const char* name;
  float swipeTime;
  int thundersToGlow, thundersToWin;
};

void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.name; }

class CloudSwipePaceTest : public CloudSwipeTest, public testing::WithParamInterface<Pace> {};

TEST_P(CloudSwipePaceTest, TavoGlowsAtHalfChargeAndWinsAtFull) {
  for (int thunders = 0; thunders < GetParam().thundersToWin; ++thunders) {
    AwaitTurn();
    EXPECT_EQ(game->IsTwoStep(), thunders >= GetParam().thundersToGlow) << thunders;
    EXPECT_NEAR(Named(game, "LeftCloud")->X(), 140, 0.1f);
    Swipe(GetParam().swipeTime);
  }
  EXPECT_TRUE(RunUntil([&] { return gameEnds == 1; }, 7));
  EXPECT_EQ(TimesPlayed("eff_game1_thunder1"), 1);
}

// A quick swipe is worth two slow ones. Four quick ones make 8 of the 15 slow thunders, past half,
// and eight make 16, past full; slow ones need 8 and 15. At 4 s a swipe is worth no less than at 1
// s.
INSTANTIATE_TEST_SUITE_P(, CloudSwipePaceTest,
                         testing::Values(Pace{"Quick", QUICK, 4, 8}, Pace{"Slow", SLOW, 8, 15},
                                         Pace{"Dawdling", 4, 8, 15}),
                         testing::PrintToStringParamName());

TEST_F(CloudSwipeTest, RestingBeforeTheStrokeIsNotSlowButAFailedStrokeIs) {
  AwaitTurn();
  Press(START);
  RunFor(2);
  MoveTo(START + Vec2(250, 0), QUICK);
  Release();
  EXPECT_NEAR(Charge(), 2, 0.01f);

  Swipe(SLOW, 120);
  EXPECT_NEAR(Charge(), 2, 0.01f);
  // The time spent on the failed stroke still counts, so this quick swipe earns 1 instead of 2;
  // the next one starts afresh and earns 2, giving 5.
  Swipe(QUICK);
  EXPECT_NEAR(Charge(), 3, 0.01f);
  Swipe(QUICK);
  EXPECT_NEAR(Charge(), 5, 0.01f);
}

TEST_F(CloudSwipeTest, TheHandAndTheReminderWaitWhileAFingerIsDown) {
  AwaitTurn();
  EXPECT_TRUE(guide->IsActive());
  Press(START);
  EXPECT_FALSE(RunUntil([&] { return guide->IsActive(); }, 12));
  EXPECT_EQ(TimesPlayed("narr_thortavo_game1_02"), 0);

  Release();
  RunFor(2.9f);
  EXPECT_FALSE(guide->IsActive());
  RunFor(0.2f);
  EXPECT_TRUE(guide->IsActive());
  RunFor(7);
  EXPECT_EQ(TimesPlayed("narr_thortavo_game1_02"), 1);
}

}  // namespace
