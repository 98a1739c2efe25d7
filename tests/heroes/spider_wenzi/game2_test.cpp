/*
 * Plays a climb up a tower in which Wenzi switches between two columns to dodge bullies. Progress
 * drives nearly everything: it raises the clock's speed, brings the roof at 0.9 and ends in the
 * hand-over to the next game. The tests steer her with one helper that either seeks or avoids
 * bullies until a condition holds, and then look at pace, pause, passes and touch lock. Three
 * dodges in a row raise the pace, and a bump pauses the climb and resets the pace.
 */
#include "heroes/spider_wenzi/game2.h"

#include "heroes/spider_wenzi/bully.h"
#include "support/hero_test.h"

namespace {

constexpr float LEFT = SpiderWenzi_Game2::WENZI_LEFT_XPOS;
constexpr float RIGHT = SpiderWenzi_Game2::WENZI_RIGHT_XPOS;

class ClimbTest : public HeroTest {
 protected:
  ClimbTest() {
    // The members below are initialized before this body runs, so the game exists; the wait skips
    // the opening, until the climb has really begun.
    EXPECT_TRUE(RunUntil([&] { return game->Progress() > 0; }));
  }

  // Keeps Wenzi in the column of the next bully, or in the other one.
  bool ClimbUntil(bool meetsBullies, const std::function<bool()>& condition) {
    // Steers inside the condition, so that her column is chosen again at every check.
    return RunUntil(
        [&] {
          for (const Ref<Node>& bully : Visible(game, ETag::Enemy)) {
            const Vec2 away = bully->WorldPosition() - wenzi->WorldPosition();
            // Only a bully 200 to 300 above her decides, so one that is already beside her no
            // longer moves her. A bully with negative X is in the left column: when she is to meet
            // it she goes left, and otherwise right.
            if (away.y > 200 && away.y < 300) wenzi->SetX((bully->X() < 0) == meetsBullies ? LEFT : RIGHT);
          }
          return condition();
        },
        120);
  }

  Ref<SpiderWenzi_Game2> game = Enter<SpiderWenzi_Game2>(EheroType::SpiderWenzi);
  Ref<Node> wenzi = Named(game, "Wenzi");
};

TEST_F(ClimbTest, TapsCallHerToASideAndFlicksSendHerAcross) {
  Tap(Vec2(300, 400));
  RunFor(0.3f);
  EXPECT_EQ(wenzi->Position(), Vec2(LEFT, 180));
  Tap(Vec2(900, 400));
  // She has not reached the right column yet, so this tap is ignored and she still ends up there.
  Tap(Vec2(300, 400));  // between the columns
  RunFor(0.3f);
  EXPECT_EQ(wenzi->Position(), Vec2(RIGHT, 180));
  Drag({900, 200}, {500, 200}, 0.2f);
  RunFor(0.3f);
  EXPECT_EQ(wenzi->Position(), Vec2(LEFT, 180));
}

TEST_F(ClimbTest, ABumpBeforeTheLoopExistsHoldsTowerAndGaugeForTwoSeconds) {
  // She is steered into bullies, so the pause means that she has bumped into one.
  ASSERT_TRUE(ClimbUntil(true, [&] { return game->IsPaused(); }));
  const Ref<Node> tower = Named(game, "Tower");
  // The test depends on this early state; if the loop were already there, it would cover a
  // different case.
  ASSERT_FALSE(tower->Get<LoopImageAction>());
  const float progress = game->Progress(), height = tower->Y();
  // Stops just short of the two seconds. The next 0.2 seconds cross the mark, and the tower sinks
  // again, which is how her climb looks.
  RunFor(1.9f);
  EXPECT_TRUE(IsTouchLocked());
  EXPECT_EQ(game->Progress(), progress);
  EXPECT_EQ(tower->Y(), height);
  RunFor(0.2f);
  EXPECT_FALSE(IsTouchLocked());
  EXPECT_LT(tower->Y(), height);
}

TEST_F(ClimbTest, ThreeDodgesInARowSpeedHerUpUntilTheNextBump) {
  // The second round shows that a bump really starts the count afresh: the speed-up sound is heard
  // once for every three new dodges.
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(ClimbUntil(false, [&] { return game->Pace() > 1; }));
    EXPECT_EQ(wenzi->Get<GotoBuildingCharacter>()->EnemyPassCount(), 3);
    ASSERT_TRUE(ClimbUntil(true, [&] { return game->IsPaused(); }));
    EXPECT_EQ(game->Pace(), 1);
    EXPECT_EQ(TimesPlayed("eff_game2_1_speedup"), round);
  }
}

TEST_F(ClimbTest, TheClockQuickensTwiceAndIsPutBackAtTheRoof) {
  // Checks each threshold just below it and on it: 0.24 still runs at 1, 0.25 at 1.1, 0.54 still
  // at 1.1, 0.55 at 1.2. From 0.9 the clock is back at 1.
  for (const auto& [progress, scale] :
       {std::pair{0.24f, 1.0f}, {0.25f, 1.1f}, {0.54f, 1.1f}, {0.55f, 1.2f}, {0.9f, 1}}) {
    ASSERT_TRUE(ClimbUntil(false, [&] { return game->Progress() >= progress; }));
    EXPECT_EQ(Time::Scale(), scale) << progress;
  }
}

TEST_F(ClimbTest, FromTheRoofOnNoBullyCountsAsDodged) {
  ASSERT_TRUE(ClimbUntil(false, [&] { return game->Progress() >= 0.9f; }));
  Step();
  ASSERT_TRUE(IsTouchLocked());
  const int passes = wenzi->Get<GotoBuildingCharacter>()->EnemyPassCount();
  const float pace = game->Pace();
  int ahead = 0;
  for (const Ref<Node>& bully : Visible(game, ETag::Enemy)) {
    // These have already been counted, so they would prove nothing.
    if (bully->Name() == Bully::PASSED_NAME) continue;
    ++ahead;
    // Puts her on the spot whose touch normally counts as a dodge, then steps so that physics can
    // report it.
    wenzi->SetWorldPosition(bully->Child(Bully::PASS_CHECK_CHILD_NUM)->WorldPosition());
    Step(3);
  }
  // Without a bully ahead, the checks below would hold without having tested anything.
  ASSERT_GT(ahead, 0);
  EXPECT_EQ(wenzi->Get<GotoBuildingCharacter>()->EnemyPassCount(), passes);
  EXPECT_EQ(game->Pace(), pace);
  EXPECT_FALSE(wenzi->Get<SkeletonAnimation>()->IsPlaying(GotoBuildingCharacter::EWenziAnimation::FastMove));
}

TEST_F(ClimbTest, BulliesComeOutFarAheadOfHerWhetherSheBumpsOrDodges) {
  std::vector<Ref<Node>> known;
  const auto watchUntil = [&](float progress) {
    // The progress is captured by value because this parameter is gone when the returned function
    // runs. The list of known bullies is captured by reference, so all three climbs share it and
    // each bully is judged only once, when first seen.
    return [&, progress] {
      for (const Ref<Node>& bully : Visible(game, ETag::Enemy)) {
        if (std::ranges::count(known, bully) > 0) continue;
        known.push_back(bully);
        // At the top edge or above it, or on the piece below the screen, which goes to the top next.
        const float y = bully->WorldPosition().y;
        EXPECT_TRUE(y > 300 || y < -500) << "bully " << known.size() << " at " << y;
      }
      return game->Progress() >= progress;
    };
  };
  ASSERT_TRUE(ClimbUntil(true, watchUntil(0.2f)));
  ASSERT_TRUE(ClimbUntil(false, watchUntil(0.6f)));
  ASSERT_TRUE(ClimbUntil(true, watchUntil(0.9f)));
  // Makes sure that enough bullies were seen for the test to mean something.
  EXPECT_GT(known.size(), 12u);

  // Those that she bumped into have no collider left for the completion to take.
  ASSERT_TRUE(RunUntil([&] { return !game->IsLive(); }));
  EXPECT_TRUE(FindNode("Game3")->IsActive());
  // Handing over to the next game is not yet a win.
  EXPECT_EQ(gameEnds, 0);
}

}  // namespace
