/*
 * Follows a giant's run along a road and the pushing contest at its end. Tests wait for a level or
 * for an obstacle to come near, tap, and then compare sounds, positions and animations. The levels
 * pass in one direction, from the run through the half-way point and the end of the map to the
 * meeting and the fight, so a test has to wait for them in that order. The last test also listens
 * to each sound as it begins, to find voices that are cut off or doubled.
 */
#include "heroes/hulk_blimo/game2.h"

#include "playtest/bot.h"
#include "support/hero_test.h"

namespace {

using EGameLevel = HulkBlimo_Game2::EGameLevel;

constexpr Vec2 ANYWHERE{900, 300};

class GiantTest : public HeroTest {
 protected:
  // Waits for exactly this level, so asking for one that has already passed runs into the limit of
  // 60.
  void Reach(EGameLevel level) {
    ASSERT_TRUE(RunUntil([&] { return game->Level() == level; }, 60));
  }

  // The first copy of that name, once it is `gap` ahead of Blimo.
  Ref<Node> Meet(const std::string& name, float gap) {
    Ref<Node> object;
    EXPECT_TRUE(RunUntil([&] {
      // The search is repeated on each check, since the copy may not exist yet when the wait
      // begins.
      object = road->Find(name + "(Clone)");
      return object && object->WorldPosition().x - blimo->WorldPosition().x < gap;
    }));
    return object;
  }

  Ref<HulkBlimo_Game2> game = Enter<HulkBlimo_Game2>(EheroType::HulkBlimo);
  Ref<Node> blimo = Named(game, "Blimo");
  Ref<Node> road = Named(game, "Road");
};

TEST_F(GiantTest, ATapJumpsOnlyFromTheGroundAndNeverPushes) {
  Tap(ANYWHERE);
  EXPECT_EQ(TimesPlayed("eff_game2_giantjump"), 0) << "he is still making his entrance";
  Reach(EGameLevel::Run);
  Step(2);
  const float ground = blimo->Y();
  Tap(ANYWHERE);
  RunFor(0.2f);
  EXPECT_NEAR(blimo->Y() - ground, 300, 10);
  // This tap comes in mid-air, 300 above the ground. The single jump sound and the landing on time
  // show that it was ignored.
  Tap(ANYWHERE);
  RunFor(0.4f);
  EXPECT_EQ(TimesPlayed("eff_game2_giantjump"), 1);
  EXPECT_FLOAT_EQ(blimo->Y(), ground);
  EXPECT_EQ(game->GameState(), PushContest::EGameState::None);
}

TEST_F(GiantTest, LandingCrushesAWalkerButKnocksAFlyerAway) {
  const Ref<Node> robot = Meet("robot", 250);
  // With half its height equal to its Y, the collider's lower edge lies at zero, the level of the
  // road.
  EXPECT_NEAR(robot->Get<Collider>()->WorldBounds().Size().y / 2, robot->Y(), 3) << "it stands on the road";
  Tap(ANYWHERE);
  RunFor(1.1f);
  EXPECT_EQ(TimesPlayed("eff_game2_crush"), 1);
  EXPECT_EQ(TimesPlayed("narr_hulkblimo_game2_02~03"), 0);
  EXPECT_FALSE(robot->IsActive());

  // The gap sets the moment of the jump, so that he comes down on the flyer as it passes below.
  Meet("flying_bee", 270);
  Tap(ANYWHERE);
  RunFor(0.7f);
  EXPECT_EQ(TimesPlayed("eff_game2_crush"), 1);
  EXPECT_EQ(TimesPlayed("eff_game2_fly"), 1);
}

TEST_F(GiantTest, RunningIntoAWalkerPunchesItAwayWithAShout) {
  Meet("robot", 250);
  const Ref<SkeletonAnimation> figure = blimo->Get<SkeletonAnimation>();
  ASSERT_TRUE(RunUntil([&] { return TimesPlayed("narr_hulkblimo_game2_02~03") == 1; }));
  // At the shout the figure plays "2"; the last check waits for its return to "1", so the punch
  // must not stick.
  EXPECT_EQ(figure->Current()->Name(), "2");
  EXPECT_EQ(TimesPlayed("eff_game2_fly"), 0) << "the punch lands first";
  RunFor(0.2f);
  EXPECT_EQ(TimesPlayed("eff_game2_fly"), 1);
  EXPECT_EQ(TimesPlayed("eff_game2_crush"), 0);
  EXPECT_TRUE(RunUntil([&] { return figure->Current()->Name() == "1"; }));
}

TEST_F(GiantTest, TwoCrashesCloseTogetherEachRemoveTheirOwnObstacle) {
  const Ref<Node> first = Meet("blocks", 600);
  const Ref<Node> second = first->Clone(road);
  // Placed 10 behind the first, so the second crash comes while the first obstacle is still
  // waiting to be removed. A removal that remembered just the latest crash would take away the
  // wrong one.
  second->Translate({first->Get<Collider>()->WorldBounds().Size().x + 10, 0});
  ASSERT_TRUE(RunUntil([&] { return TimesPlayed("eff_game2_collapse") == 2; }));
  ASSERT_TRUE(first->IsActive());
  ASSERT_TRUE(RunUntil([&] { return !first->IsActive(); }));
  EXPECT_TRUE(second->IsActive());
  EXPECT_TRUE(RunUntil([&] { return !second->IsActive(); }));
}

TEST_F(GiantTest, TheRunSpeedsUpAndLeavesNothingInTheWayOfTheFight) {
  Reach(EGameLevel::FinishLoadMap);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.3f);
  Reach(EGameLevel::TavoAndWenziMap);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(IsTouchLocked());
  Tap(ANYWHERE);
  Step(2);
  EXPECT_EQ(TimesPlayed("eff_game2_giantjump"), 0) << "he slows down to meet Tavo on the ground";
  Reach(EGameLevel::Fight);
  RunFor(1);
  EXPECT_THAT(Visible(road, ETag::Enemy), testing::IsEmpty());
  EXPECT_THAT(Visible(road, ETag::Obstacle), testing::IsEmpty());
}

TEST_F(GiantTest, TheSpeedUpDoesNotRunTheGameBehindThePopup) {
  Reach(EGameLevel::HalfMap);
  // Lets the speed-up begin before the popup pauses the game; if it went on setting the time
  // scale, the road would move again.
  Step(10);
  Input::PressBackKey();
  Step(2);
  const float x = road->X();
  RunFor(2);
  EXPECT_EQ(road->X(), x);
}

TEST_F(GiantTest, ThePushStaysWithinItsBoundsAndTavoGetsAway) {
  Reach(EGameLevel::Fight);
  RunFor(3);
  EXPECT_NEAR(blimo->X(), 385, 3);

  int taps = 0;
  // The limit of 100 keeps the loop finite if the contest does not end. The 45 taps carry him from
  // 385 to 810, a little over 9 for each.
  for (; !IsTouchLocked() && taps < 100; ++taps) {
    Tap(ANYWHERE);
    Step(7);  // 0.15 s from tap to tap
  }
  EXPECT_EQ(taps, 45);
  EXPECT_NEAR(blimo->X(), 810, 3);
  EXPECT_EQ(TimesPlayed("narr_hulkblimo_game2_07"), 1);

  ASSERT_TRUE(RunUntil([&] { return TimesPlayed("narr_hulkblimo_game2_11") == 1; }));
  EXPECT_EQ(Named(game, "Tavo")->X(), 1580);
  EXPECT_EQ(gameEnds, 0) << "the iris must begin after the tweens are killed";
  EXPECT_TRUE(RunUntil([&] { return gameEnds == 1; }));
}

// Four taps a second, a little slower than a push lasts: the sides take turns at every tap, and every
// voice is still heard to its end, and never over itself.
TEST_F(GiantTest, TapsThatComeJustTooSlowlyLetEveryVoiceBeHeardOut) {
  Reach(EGameLevel::Fight);
  RunFor(3);
  struct Heard {
    // Turns null when the sound's node is destroyed, which is how the end of a voice is noticed.
    Ref<SourceData> sound;
    std::string key;
    double until;
  };
  std::vector<Heard> voices;
  int overItself = 0, cut = 0;
  SoundManager::soundBegan.Add(this, [&](const SourceData& sound) {
    if (!sound.key.starts_with("narr_") && !sound.key.starts_with("eff_wenzi_")) return;
    // Counts earlier voices with the same key that are still playing at the moment this one
    // begins.
    overItself += static_cast<int>(std::ranges::count_if(
        voices, [&](const Heard& v) { return v.key == sound.key && v.sound && v.sound->source->IsPlaying(); }));
    voices.push_back({sound.GetNode().Get<SourceData>(), sound.key, Time::Unscaled() + sound.length});
  });
  const auto listen = [&] {
    for (Heard& voice : voices) {
      // Skips a voice that still exists and one already judged, whose key has been emptied.
      if (voice.sound || voice.key.empty()) continue;
      // One frame of tolerance, as a sound that ends on time may be gone slightly before its
      // computed end.
      cut += Time::Unscaled() < voice.until - Time::FRAME;
      voice.key.clear();
    }
  };
  for (int tap = 0; tap < 12; ++tap) {
    Tap(ANYWHERE);
    for (int frame = 0; frame < 13; ++frame) {
      Step();
      listen();
    }
  }
  // Shows that the taps were slow enough for the push to fall back between them, which is the case
  // under test.
  ASSERT_EQ(game->GameState(), PushContest::EGameState::Back);
  // Without enough voices heard, the two zero counts below would prove nothing.
  EXPECT_GT(std::ssize(voices), 12);
  EXPECT_EQ(overItself, 0);
  EXPECT_EQ(cut, 0);
  SoundManager::soundBegan.Remove(this);
}

}  // namespace
