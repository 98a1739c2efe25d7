/*
 * Climbs a tower floor by floor and checks where guards, shots and batteries send the hero. The
 * tower slides down while he keeps his height on the screen. The fixture switches off the tower's
 * colliders and the shots, so a touch happens when a test enables one collider or puts a prop on
 * him. Each touch locks the input until the move is over.
 */
#include "heroes/iron_nuvaki/game2.h"

#include "engine/physics/collider.h"
#include "heroes/shared/props.h"
#include "playtest/bot.h"
#include "support/hero_test.h"

namespace {

// Nothing touches the hero unless the test lets it.
class TowerTest : public HeroTest {
 protected:
  TowerTest() {
    for (const auto& collider : tower->GetAllInChildren<Collider>()) collider->SetEnabled(false);
    Named(game, "Shots")->SetActive(false);
    AwaitUnlock();
  }

  void ClimbTo(int floor) {
    // Taps until the floor is reached, and gives up after a failure so that a blocked climb does
    // not loop on.
    while (game->CurrentFloor() < floor && !HasFailure()) {
      Tap(Named(game, "ClimbButton"));
      EXPECT_TRUE(IsTouchLocked());
      RunFor(0.3f);
    }
  }

  void Meet(Ref<Node> toucher) {
    toucher->Get<Collider>()->SetEnabled(true);
    EXPECT_TRUE(RunUntil(IsTouchLocked));
  }

  Ref<Node> OnHero(std::string_view name) { return MakeProp(name, game->GetNode(), Named(game, "Hero")->Position()); }

  void ExpectOnFloor(int floor) {
    AwaitUnlock();
    RunFor(0.4f);
    EXPECT_EQ(game->CurrentFloor(), floor);
    EXPECT_NEAR(game->Progress(), static_cast<float>(floor) / 21, 1e-4f);
    // Each floor lowers the tower by 240: floor 3 puts it at -720.
    EXPECT_NEAR(tower->Y(), static_cast<float>(-240 * floor), 0.01f);
    EXPECT_NEAR(Named(game, "Hero")->Y(), 210, 0.5f);
  }

  const Ref<IronNuvaki_Game2> game = Enter<IronNuvaki_Game2>(EheroType::IronNuvaki);
  const Ref<Node> tower = Named(game, "Tower");
};

TEST_F(TowerTest, AGuardDropsTheHeroToTheLastSafeFloor) {
  ClimbTo(5);
  Meet(Named(game, "Guard5"));
  ExpectOnFloor(3);
}

TEST_F(TowerTest, AShotDoesTooAndCostsNothingOnASafeFloor) {
  // The climbs follow on from each other. From 2 he falls to 0, on 3 he stays, and from 7 he falls
  // to 6.
  for (const auto& [from, to] : {std::pair{2, 0}, {3, 3}, {7, 6}}) {
    ClimbTo(from);
    Meet(OnHero("CaptainSurri_EnemyLaiser1"));
    ExpectOnFloor(to);
  }
}

TEST_F(TowerTest, ABatteryLiftsHimTwoFloors) {
  ClimbTo(4);
  Meet(Named(game, "Battery4"));
  ExpectOnFloor(6);
}

TEST_F(TowerTest, ABatteryUnderTheRoofFinishesTheClimbAndTheDuelFollows) {
  ClimbTo(20);
  // Two floors up from 20 would pass the 21 that make up the climb, so it has to finish there.
  Meet(OnHero("IronNuvaki_Game3_SuperItem"));
  ASSERT_TRUE(RunUntil([&] { return !game->IsLive(); }));
  EXPECT_TRUE(FindNode("Game3")->IsActive());
  EXPECT_EQ(gameEnds, 0);
}

TEST_F(TowerTest, AGuardTouchedInItsWindUpDoesNotStayFrozen) {
  const Ref<Node> guard = Named(game, "Guard7");
  const Ref<SkeletonAnimation> figure = guard->Get<SkeletonAnimation>();
  ClimbTo(7);
  // Seeing it run first makes sure that the stop waited for next is the start of a wind-up.
  ASSERT_TRUE(RunUntil([&] { return figure->timeScale == 1; }));
  ASSERT_TRUE(RunUntil([&] { return figure->timeScale == 0; }));
  Named(game, "Hero")->SetX(guard->X());
  Meet(guard);
  RunFor(0.3f);
  EXPECT_EQ(figure->timeScale, 1);
  // The sign of the scale may mirror the guard, so just its size is compared.
  EXPECT_EQ(glm::abs(guard->Scale()), Vec2(1, 1));

  const Vec2 stoppedAt = guard->Position();
  RunFor(1);
  EXPECT_NE(guard->X(), stoppedAt.x);
}

}  // namespace
