/*
 * Drives a boat along a river wider than the screen and checks steering, camera, crocodile bites
 * and the hand-over to the next game. The fixture enters the game and waits until touch is
 * unlocked; the tests then either send touches or put the boat straight onto a spot and step.
 * Tests about steering and the camera first switch the crocodiles off, since a bite locks the
 * touch and would spoil the measurement.
 */
#include "core/shell_state.h"
#include "heroes/sherlock_gumo/game2.h"
#include "heroes/sherlock_gumo/game2_actor.h"
#include "sherlock_test.h"

namespace {

constexpr char REMINDER[] = "narr_sherlockgumo_game2_02";

class BoatRideTest : public SherlockTest<SherlockGumo_Game2> {
 protected:
  void RemoveCrocodiles() {
    for (const Ref<Node>& crocodile : crocodiles) crocodile->SetActive(false);
  }

  float CameraXWithBoatAt(float x) {
    // The camera takes up the boat's new place only when a frame runs, hence the step before
    // reading it.
    boat->SetX(x);
    Step();
    return Camera::Main()->GetNode().X();
  }

  Ref<Node> boat = Named(game, "Boat");
  Ref<Node> figure = Named(game, "BoatFigure");
  // Member initializers run after the base constructor has waited for the unlock, so this lists
  // the crocodiles that are visible when play begins.
  std::vector<Ref<Node>> crocodiles = Visible(game, ETag::Enemy);
};

TEST_F(BoatRideTest, TheBoatMakesForTheHeldFingerAndStaysOnTheWater) {
  RemoveCrocodiles();
  const Vec2 start = boat->Position();
  Press({500, start.y});
  RunFor(1);
  // One second of holding is worth about 250. The margin of 6 is a little more than one frame of
  // travel at 60 frames a second, 250 / 60 = 4.2.
  EXPECT_NEAR(boat->X() - start.x, 250, 6);

  MoveTo({200, 710});
  RunFor(3);
  // The finger is at height 710, but the boat stops at 440, the upper edge of the water, while its
  // X still reaches the finger.
  EXPECT_EQ(boat->Position(), Vec2(200, 440));
  EXPECT_TRUE(figure->Get<SkeletonAnimation>()->flipX);
  EXPECT_TRUE(figure->Get<SkeletonAnimation>()->IsPlaying(1));
  RunFor(20);
  EXPECT_EQ(TimesPlayed(REMINDER), 0) << "the finger has never been lifted";
}

TEST_F(BoatRideTest, APressThatBeginsOnAControlNeitherSteersNorCallsForTheReminder) {
  const Vec2 start = boat->Position();
  FindNode("HomeButton")->SetPosition({700, 300});
  Press({700, 300});
  // The finger slides off the button before it lifts, so the button is not clicked and the popup
  // stays shut.
  MoveTo({700, 200}, 0.2f);
  RunFor(1);
  Release();
  RunFor(12);
  ASSERT_FALSE(MainSceneState::isPopupState);
  EXPECT_EQ(boat->Position(), start);
  EXPECT_EQ(TimesPlayed(REMINDER), 0);
}

TEST_F(BoatRideTest, NoTouchIsLostBetweenFixedSteps) { ExpectNoTouchIsLost(boat->Position(), REMINDER); }

TEST_F(BoatRideTest, TheCameraFollowsInMidRiverAndRestsForGoodOnTheLastScreen) {
  RemoveCrocodiles();
  // The camera keeps the boat at 640, half the screen's width: a boat at 1000 gives 1000 - 640 =
  // 360. It does not go below 0, and it does go back while the last screen has not been reached.
  EXPECT_EQ(CameraXWithBoatAt(640), 0);
  EXPECT_EQ(CameraXWithBoatAt(1000), 360);
  EXPECT_EQ(OnScreen(FindNode("HomeButton")), Vec2(1220, 660));
  EXPECT_EQ(CameraXWithBoatAt(639), 0);
  CameraXWithBoatAt(640);
  EXPECT_EQ(CameraXWithBoatAt(1920), 1280);
  // By the rule above this would be 860. It stays at 1280 because the boat has already been to
  // 1920, so this check must come last.
  EXPECT_EQ(CameraXWithBoatAt(1500), 1280);
}

TEST_F(BoatRideTest, TheRiverScrollsEvenlyUnderABoatThatStaysPutOnTheScreen) {
  RemoveCrocodiles();
  Press({1100, boat->Y()});
  // Long enough for the boat to pass mid-screen; before that the camera rests and there is no
  // scrolling to measure.
  RunFor(2.5f);
  const Node& camera = Camera::Main()->GetNode();
  const float boatOnScreen = OnScreen(figure).x;
  for (int frame = 0; frame < 12; ++frame) {
    const float before = camera.X();
    Step();
    EXPECT_NEAR(camera.X() - before, SherlockGumo_Game2_Actor::ACTOR_WALK_SPEED * Time::FRAME, 0.01f);
    EXPECT_NEAR(OnScreen(figure).x, boatOnScreen, 0.01f);
  }
  Release();
  Step(3);
  // The figure is a node of its own that is drawn evenly from frame to frame; once the boat rests,
  // both must be at the same place again.
  EXPECT_EQ(figure->WorldPosition(), boat->WorldPosition());
}

TEST_F(BoatRideTest, AfterABiteTheCrocodilesAreHarmlessUntilTheBlinkEnds) {
  // Crocodiles keep swimming, so the boat is put back onto the first one before each frame. After
  // 1.6 seconds of contact there is still one bite; by 2 seconds there is a second.
  const auto rideCrocodile = [&](float seconds) {
    for (float time = 0; time < seconds; time += Time::FRAME) {
      boat->SetPosition(crocodiles.front()->Position());
      Step();
    }
  };
  rideCrocodile(0.6f);
  EXPECT_TRUE(IsTouchLocked());
  rideCrocodile(1);
  EXPECT_FALSE(IsTouchLocked());
  EXPECT_EQ(TimesPlayed("eff_game2_fail"), 1);
  rideCrocodile(0.4f);
  EXPECT_EQ(TimesPlayed("eff_game2_fail"), 2);
}

TEST_F(BoatRideTest, CrocodilesSwimHeadFirstAndKeepAwayFromBothEnds) {
  for (int frame = 0; frame < 12 * 60; ++frame) {
    const float before = crocodiles.back()->X();
    Step();
    // A positive X scale goes with swimming left: a move of -2 at scale 1 gives -2. A move to the
    // right needs a negative scale, or the product would be above 0.
    ASSERT_LE((crocodiles.back()->X() - before) * crocodiles.back()->Scale().x, 0);
    for (const Ref<Node>& crocodile : crocodiles) {
      ASSERT_GT(crocodile->X(), 500);
      ASSERT_LT(crocodile->X(), 1850);
    }
  }
}

TEST_F(BoatRideTest, TheHuntFindsItsOwnSceneryInView) {
  ASSERT_TRUE(PlayUntil([&] { return FindNode("Game3")->IsActive(); }));
  EXPECT_EQ(boat->Position(), Vec2(SherlockGumo_Game2_Actor::FINISH_POS_X, 234));
  EXPECT_EQ(Camera::Main()->GetNode().Position(), Vec2(0, 0));
  EXPECT_FALSE(FindNode("MiniMap")->IsActive());
  EXPECT_EQ(gameEnds, 0);
}

}  // namespace
