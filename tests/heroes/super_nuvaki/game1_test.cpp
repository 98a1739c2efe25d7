/*
 * Tests a game of tapping suns: good ones count and carry the hero up floor by floor, bad ones
 * hurt him and lock the touch, and a big one needs many taps and counts three. Suns fly in at
 * their own pace, so the helpers wait for one of the wanted kind to be in reach before they tap.
 * The sky is a stack of pictures that moves with each climb, and several tests check in every
 * frame that no gap shows. A tapped sun is counted only after a delay, which is why many checks
 * run on for a second first.
 */
#include "heroes/super_nuvaki/game1.h"

#include "support/hero_test.h"
#include "toolkit/gesture/user_input_gesture_action.h"

namespace {

class SunCatchTest : public HeroTest {
 protected:
  // A sun of this kind that can be tapped now; empty when there is none.
  Ref<Node> SunInReach(ETag tag) const {
    for (const Ref<Node>& sun : Visible(game, tag)) {
      // In reach means that it still takes gestures and is within 450 of the middle, well inside
      // the screen.
      if (sun->Get<UserInputGestureAction>() && std::abs(sun->X()) < 450) return sun;
    }
    return {};
  }

  void TapSun(ETag tag) {
    // Waits for the unlock as well, since a tap under the lock left by a bad sun would be lost.
    ASSERT_TRUE(RunUntil([&] { return SunInReach(tag) && !IsTouchLocked(); }, 60));
    Tap(SunInReach(tag));
  }

  Ref<Node> MeetBigSun() {
    EXPECT_TRUE(PlayUntil([&] { return !Visible(game, ETag::BigSuccessSun).empty(); }));
    RunFor(1);  // suns that were tapped before it came are counted
    return Visible(game, ETag::BigSuccessSun).at(0);
  }

  // The screen and each picture are 720 high, so a picture covers a height if its centre is within
  // 360 of it; 0.1 is slack for rounding. Pictures centred at 100 and 820 cover 1, 360 and 719.
  // With centres at 100 and 1100, the height 719 is 619 and 381 away, so the sky has a gap.
  bool SkyCoversTheScreen() const {
    const auto pictures = FindNode("Sky")->Children();
    return std::ranges::all_of(std::array{1.0f, 360.0f, 719.0f}, [&](float y) {
      return std::ranges::any_of(pictures, [y](Ref<Node> picture) { return std::abs(picture->Y() - y) <= 360.1f; });
    });
  }

  Ref<SuperNuvaki_Game1> game = Enter<SuperNuvaki_Game1>(EheroType::SuperNuvaki);
};

TEST_F(SunCatchTest, AGoodSunCountsOnceAndABadOneOnlyLocksTheTouch) {
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(SunInReach(ETag::SuccessSun)); }));
  const Ref<Node> sun = SunInReach(ETag::SuccessSun);
  Tap(sun);
  // The same sun again, before the first tap has been counted; it must still count once.
  Tap(sun);
  RunFor(1);
  EXPECT_EQ(game->SunCount(), 1);

  TapSun(ETag::FailSun);
  // The lock lasts somewhat longer than 2.6 seconds and is gone by 2.9.
  RunFor(2.6f);
  EXPECT_TRUE(IsTouchLocked());
  RunFor(0.3f);
  EXPECT_FALSE(IsTouchLocked());
  EXPECT_EQ(game->SunCount(), 1);
}

TEST_F(SunCatchTest, TheBigSunTakesEightTapsAndCountsThree) {
  const Ref<Node> bigSun = MeetBigSun();
  const int before = game->SunCount();
  EXPECT_GE(before, 8);
  for (int tap = 0; tap < SuperNuvaki_Game1::BIG_SUN_TAP_COMPLETE_COUNT; ++tap) {
    // The taps on the way add nothing; the three come together after the last one.
    EXPECT_EQ(game->SunCount(), before);
    TapSun(ETag::BigSuccessSun);
  }
  RunFor(1);
  EXPECT_EQ(game->SunCount(), before + 3);
  // A Ref turns false when its node is destroyed, so this says that the big sun is gone.
  EXPECT_FALSE(bigSun);
}

TEST_F(SunCatchTest, ABigSunThatEscapesCountsNothingAndTheSmallOnesReturn) {
  const Ref<Node> bigSun = MeetBigSun();
  const int before = game->SunCount();
  // Starts at 1 and so stops one tap short, which lets the sun escape.
  for (int tap = 1; tap < SuperNuvaki_Game1::BIG_SUN_TAP_COMPLETE_COUNT; ++tap) TapSun(ETag::BigSuccessSun);
  ASSERT_TRUE(RunUntil([&] { return !bigSun; }));
  EXPECT_EQ(game->SunCount(), before);
  EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(SunInReach(ETag::SuccessSun)); }));
}

TEST_F(SunCatchTest, SunsKeepComingWhileThePointerRestsOnTheHomeButton) {
  MoveTo({1220, 660});
  RunFor(30);
  EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(SunInReach(ETag::SuccessSun)); }));
}

// Tapping every sun the moment it shows makes the floor changes overlap, and leaves suns in flight at the end.
TEST_F(SunCatchTest, TheSkyNeverBreaksEvenForAVeryQuickChild) {
  for (int frame = 0; frame < 60 * 300 && gameEnds == 0; ++frame) {
    ASSERT_TRUE(SkyCoversTheScreen()) << "at " << Time::Now();
    const Ref<Node> bigSun = SunInReach(ETag::BigSuccessSun);
    const Ref<Node> sun = bigSun ? bigSun : SunInReach(ETag::SuccessSun);
    sun ? Tap(sun) : Step();
  }
  EXPECT_EQ(gameEnds, 1);
  EXPECT_EQ(game->GameStep(), 3);
  // The total may go past the goal, since the big sun adds three at once and suns in flight are
  // still counted.
  EXPECT_GE(game->SunCount(), SuperNuvaki_Game1::SUN_COMPLETE_COUNT);
  EXPECT_EQ(TimesPlayed("eff_game1_shine"), 2);
}

// The hurt hero holds the sky still; while it climbs to the next floor, it must hold all of it.
TEST_F(SunCatchTest, ABadSunDuringAClimbHoldsTheWholeSky) {
  // Counts seven, then waits for a bad sun that has just come in, to be in reach during the climb.
  for (bool badSunComing = false; game->SunCount() < 7 || !badSunComing || !SunInReach(ETag::SuccessSun);) {
    std::vector<std::pair<Ref<Node>, float>> before;
    for (const Ref<Node>& sun : Visible(game, ETag::FailSun)) before.emplace_back(sun, std::abs(sun->X()));
    // From seven on it only watches, because the next good sun would start the climb too early.
    const Ref<Node> sun = game->SunCount() < 7 ? SunInReach(ETag::SuccessSun) : Ref<Node>();
    sun ? Tap(sun) : Step();
    // A bad sun has just come in if it was more than 650 from the middle and is now nearer: 700
    // before and 695 after counts. The handle is checked first, since the sun may have been
    // destroyed during the frame.
    badSunComing = std::ranges::any_of(
        before, [](const auto& was) { return was.first && was.second > 650 && std::abs(was.first->X()) < was.second; });
    ASSERT_LT(Time::Now(), 300);
  }
  Tap(SunInReach(ETag::SuccessSun));
  const Ref<Node> sky = FindNode("Sky");
  const Ref<Node> nextFloor = sky->Child(3);
  // The floors sink while the hero climbs, so a Y below this one shows that the climb has begun.
  const float restingY = nextFloor->Y();
  ASSERT_TRUE(RunUntil([&] { return nextFloor->Y() < restingY; }, 5));
  ASSERT_TRUE(SunInReach(ETag::FailSun));
  Tap(SunInReach(ETag::FailSun));
  for (int frame = 0; frame < 60 * 8; ++frame) {
    ASSERT_TRUE(SkyCoversTheScreen()) << "at " << Time::Now();
    for (int above = 7; above < 10; ++above) {  // the floors still to come keep together
      // Neighbouring pictures must stay one picture height apart. If the pause held only some of
      // them, the distance would change here before a gap reached the screen.
      ASSERT_NEAR(sky->Child(above)->Y() - sky->Child(above - 1)->Y(), 720, 0.5f) << "at " << Time::Now();
    }
    Step();
  }
  EXPECT_EQ(TimesPlayed("eff_nuvaki_painful01~02"), 1);
  EXPECT_TRUE(PlayUntil([&] { return gameEnds == 1; })) << "the next climb waits for this one";
}

TEST_F(SunCatchTest, ABadSunThatArrivesAfterTheLastGoodOneDoesNoHarm) {
  ASSERT_TRUE(PlayUntil([&] { return game->SunCount() >= 23; }));
  // The three seconds let suns in flight be counted. After that each tap gets a second to count
  // before the next, so the loop stops exactly one short of the goal.
  for (RunFor(3); game->SunCount() < SuperNuvaki_Game1::SUN_COMPLETE_COUNT - 1; RunFor(1)) TapSun(ETag::SuccessSun);
  ASSERT_TRUE(RunUntil([&] { return SunInReach(ETag::SuccessSun) && SunInReach(ETag::FailSun); }, 120));
  // Kept before the last good sun is tapped, so that the same bad one can be tapped right after
  // it.
  const Ref<Node> badSun = SunInReach(ETag::FailSun);
  playedSounds.clear();
  TapSun(ETag::SuccessSun);
  Tap(badSun);

  ASSERT_TRUE(RunUntil([&] { return gameEnds == 1; }));
  EXPECT_EQ(TimesPlayed("eff_fail"), 1);
  // The bad sun still makes its failure sound, but the hero is not hurt, so no recovery can open
  // the lock at the end.
  EXPECT_EQ(TimesPlayed("eff_nuvaki_painful01~02"), 0);
  EXPECT_TRUE(IsTouchLocked());
}

TEST_F(SunCatchTest, TheReminderComesOnlyAfterTenSecondsWithoutATap) {
  constexpr auto REMINDER = "narr_supernuvaki_game1_02";
  ASSERT_TRUE(RunUntil([&] { return TimesPlayed(REMINDER) == 1; }));
  TapSun(ETag::SuccessSun);
  // Read after the tap, because waiting for a sun may have let the reminder play again.
  const int said = TimesPlayed(REMINDER);
  // The tap has started the ten seconds anew: nothing at 9.8, and one more reminder by 10.2.
  RunFor(9.8f);
  EXPECT_EQ(TimesPlayed(REMINDER), said);
  RunFor(0.4f);
  EXPECT_EQ(TimesPlayed(REMINDER), said + 1);
}

}  // namespace
