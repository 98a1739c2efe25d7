/*
 * Runs the car along its road and checks crashes, jumps, boosts and changes of speed. The road
 * moves under the car, so progress is read from the map's falling x, and crashes and jumps are
 * counted by their sounds. The main fixture enters the game directly and imitates the state that
 * the sticker game leaves; the last test comes from the opening, because the car's timing depends
 * on that passage.
 */
#include "heroes/bat_gumo/game2.h"

#include "heroes/bat_gumo/car.h"
#include "shell/hero_scene/openning.h"
#include "support/hero_test.h"

namespace {

class CarRunTest : public HeroTest {
 protected:
  // As the sticker game leaves things.
  CarRunTest() {
    FindNode("ParkedCar")->SetActive(false);
    car->SetActive(true);
    LockTouch();
  }

  // Drives on until the next thing with this tag is so far ahead of the car's middle.
  Ref<Node> Approach(ETag tag, float gap) {
    Ref<Node> next;
    EXPECT_TRUE(RunUntil(
        [&] {
          for (const Ref<Node>& thing : Visible(map, tag)) {
            const float ahead = thing->WorldPosition().x - car->WorldPosition().x;
            // Things already passed or without a collider are skipped. The find is kept while the
            // touch is locked, so the gap may have shrunk by the time it is returned.
            if (thing->Get<BoxCollider>() && ahead > 0 && ahead < gap) next = thing;
          }
          return next && !IsTouchLocked();
        },
        60));
    return next;
  }

  int Crashes() const { return TimesPlayed("eff_fail"); }

  // This must stay the first member: members are initialised in order of declaration, and the
  // nodes below can be found only once the game is entered. The constructor's body runs after them
  // all.
  Ref<BatMan_Game2> game = Enter<BatMan_Game2>(EheroType::BatMan);
  Ref<Node> car = FindNode("Car"), map = FindNode("Map");
};

TEST_F(CarRunTest, ACrashStopsTheRoadForAMomentAndCountsOnce) {
  ASSERT_TRUE(RunUntil([&] { return Crashes() == 1; }));
  const float stoppedAt = map->X();
  // A tap during the stop must not be saved up as a jump for later.
  Tap(DESIGN_CENTER);
  RunFor(1.6f);
  EXPECT_EQ(map->X(), stoppedAt);
  EXPECT_EQ(TimesPlayed("eff_jump"), 0);

  RunFor(1.2f);
  EXPECT_LT(map->X(), stoppedAt - 200);
  EXPECT_EQ(Crashes(), 1);
  EXPECT_NEAR(glm::distance(car->Position(), BatManCar::FIRST_CAR_POS), 0, 0.1f);
}

TEST_F(CarRunTest, AJumpSmashesAnObstacleAndTakesTheCarHome) {
  const Ref<Node> toy = Approach(ETag::Obstacle, 380);
  Tap(DESIGN_CENTER);
  // The second tap falls in the middle of the jump and must not start another.
  Tap(DESIGN_CENTER);
  RunFor(2);
  EXPECT_EQ(TimesPlayed("eff_jump"), 1);
  EXPECT_EQ(Crashes(), 0);
  EXPECT_FALSE(toy->IsActive());
  EXPECT_NEAR(glm::distance(car->Position(), BatManCar::FIRST_CAR_POS), 0, 0.1f);
}

TEST_F(CarRunTest, ABoostIsFastSmashesFromTheGroundAndEndsAfterFourSeconds) {
  Approach(ETag::BoostItem, 150);
  // Nothing was tapped on the way here, so the obstacles before the item have cost four crashes.
  EXPECT_EQ(Crashes(), 4);
  Tap(DESIGN_CENTER);
  ASSERT_TRUE(RunUntil([&] { return car->Get<BatManCar>()->IsBoosted(); }, 1));
  const Ref<Node> toy = Visible(map, ETag::Obstacle).at(4);
  // The waits add up to 2.4 + 1.4 = 3.8 s, when the boost still holds; 0.3 s more makes 4.1 s,
  // past its end.
  RunFor(2.4f);
  Tap(DESIGN_CENTER);
  RunFor(1.4f);
  EXPECT_EQ(game->CurrentSpeed(), 1.5f);
  EXPECT_EQ(TimesPlayed("eff_game2_poweraccel"), 1);
  EXPECT_FALSE(toy->IsActive());
  EXPECT_EQ(Crashes(), 4);

  RunFor(0.3f);
  EXPECT_EQ(game->CurrentSpeed(), 1);
  EXPECT_FALSE(car->Get<BatManCar>()->IsBoosted());
}

TEST_F(CarRunTest, AChildWhoNeverTapsStillGetsThroughEverySpeedToTheSquare) {
  // The first two positions lie on either side of a change: the speed is still 1 just beyond -6990
  // and already 1.2 just beyond -7020.
  for (const auto& [mapX, speed] : {std::pair{-6990.0f, 1.0f}, {-7020.0f, 1.2f}, {-14020.0f, 1.5f}}) {
    ASSERT_TRUE(RunUntil([&] { return map->X() < mapX; }, 90));
    EXPECT_EQ(game->CurrentSpeed(), speed);
  }
  ASSERT_TRUE(RunUntil([&] { return map->X() < -BatMan_Game2::MAP_WIDTH - 20; }, 90));
  const int crashes = Crashes();
  ASSERT_TRUE(RunUntil([&] { return FindNode("Game3")->IsActive(); }));
  EXPECT_EQ(Crashes(), crashes);
  EXPECT_EQ(gameEnds, 0);
}

// The car drives off at the end of the sticker game already, and it is ready to jump only 2 s into its run.
using CarRunFromTheStickersTest = HeroTest;

TEST_F(CarRunFromTheStickersTest, TheCarJumpsFromTwoSecondsAfterItComesOnTheRoad) {
  Enter<Openning>(EheroType::BatMan);
  ASSERT_TRUE(PlayUntil([&] { return TimesPlayed("eff_game2_carstart") == 1; }, 300));
  // The sound may have played earlier on the way, so jumps are counted from here.
  const int jumps = TimesPlayed("eff_jump");
  ASSERT_TRUE(RunUntil([] { return !IsTouchLocked(); }, 2));
  RunFor(0.3f);
  Tap({900, 300});
  RunFor(0.5f);
  EXPECT_EQ(TimesPlayed("eff_jump"), jumps) << "1.3 s after the car came on";

  RunFor(0.3f);
  Tap({900, 300});
  EXPECT_EQ(TimesPlayed("eff_jump"), jumps + 1) << "2.1 s after";
}

}  // namespace
