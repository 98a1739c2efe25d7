/*
 * Checks actions that move pictures over time: records played on one node, strips and flips that
 * loop, and a hint that goes out and back. The tests build nodes from scene data, run the frame
 * clock for a known time and compare places. Values are compared exactly where a movement has
 * ended, and mostly with a tolerance in mid-course.
 */
#include "toolkit/actions/hint_image_action.h"
#include "toolkit/actions/loop_image_action.h"
#include "toolkit/actions/object_action.h"
#include "toolkit/toolkit_test.h"

namespace {

class ObjectActionTest : public ToolkitTest {
 protected:
  Ref<ObjectAction> Make(const std::string& fields = "") {
    // The text ends in the indentation of _actionData, so the extra fields become further keys of
    // ObjectAction.
    node = InGame(R"(
      name: Mover
      position: [40, 10]
      ObjectAction:
        _actionData:
          - {_type: Move, _movePosition: [100, 0], _time: 0.5}
          - {_type: Scale, _changeScale: [2, 3], _time: 0.5, _actionWaitTime: 0.5}
          - {_type: Rotate, _rotateAngle: 90, _time: 0.5, _actionWaitTime: 1}
          - {_type: Jump, _adverb: Shake, _time: 0}
        )" + fields);
    return node->Get<ObjectAction>();
  }

  Ref<Node> node;
};

TEST_F(ObjectActionTest, ATimelinePlaysEachRecordAtItsTimeAndPauses) {
  const auto action = Make();
  action->StartAction();
  RunFor(0.5f);
  action->PauseTween();
  // Longer than the whole timeline of 1.5 seconds, so a pause that failed would show in the scale.
  RunFor(2);
  EXPECT_EQ(node->Position(), Vec2(100, 0));
  EXPECT_NEAR(node->Scale().x, 1, 0.001f);
  action->RestartTween();
  RunFor(1);
  EXPECT_EQ(node->Scale(), Vec2(2, 3));
  EXPECT_EQ(node->Rotation(), 90);
  // The rotation ends last: a wait of 1 and a run of 0.5.
  EXPECT_EQ(action->GetActionTotalTime(), 1.5f);
}

TEST_F(ObjectActionTest, LoneRecordsStartAtOnceAndOverlap) {
  const auto action = Make();
  action->StartAction(0, true);
  action->StartAction(2);
  // Record 2 has turned fully by now, so its wait of 1 second was not served.
  RunFor(0.5f);
  // Started with true, the move counts from where the node stands: (40, 10) + (100, 0). The
  // timeline above went to (100, 0) itself.
  EXPECT_EQ(node->Position(), Vec2(140, 10));
  EXPECT_EQ(node->Rotation(), 90);
}

TEST_F(ObjectActionTest, TheFirstRecordToFinishCanEndItAll) {
  Make("_isEnable: true")->StartAction();
  RunFor(2);
  EXPECT_FALSE(node->IsActive());
  // The scale record would begin at 0.5 seconds; the end came before it could act.
  EXPECT_EQ(node->Scale(), Vec2(1, 1));
}

class LoopTest : public ToolkitTest {
 protected:
  // Three pictures of 100 x 100.
  Ref<LoopImageAction> Start(const std::string& fields) {
    const auto loop = InGame("{name: Loop, LoopImageAction: {_imageNames: [white, white, white], " + fields + "}}")
                          ->Get<LoopImageAction>();
    loop->StartAction();
    return loop;
  }
};

TEST_F(LoopTest, StripsScrollForEverWithoutAGapEvenOffTheirMarks) {
  // Each entry holds the fields, where the leading picture must stand after a step, and the offset
  // from one picture to the next.
  const std::tuple<std::string, Vec2, Vec2> strips[] = {
      {"_type: RightToLeftMove, _position: [50.3, 7]", {50, 7}, {100, 0}},
      {"_type: LeftToRightMove, _position: [-50, 7]", {-50, 7}, {-100, 0}},
      {"_type: UpToDownMove, _position: [7, 770.1], _addChangedYPos: 720.1", {7, 770.1f}, {0, 100}},
      {"_type: DownToUpMove, _position: [7, 150], _addChangedYPos: 200", {7, 150}, {0, -100}},
  };
  for (const auto& [fields, leader, toNext] : strips) {
    const auto loop = Start("_loopTime: 0.5, " + fields);
    // A hundred steps of 0.5 seconds, so that small errors add up: a drift of 0.001 a step would
    // make 0.1, ten times the tolerance. The leader is then picture 100 % 3 = 1, followed by 2 and
    // 0.
    RunFor(0.5f * 100);
    ASSERT_EQ(loop->CurrentImageIndex(), 100 % 3) << fields;
    for (int place = 0; place < 3; ++place) {
      const Vec2 found = loop->LoopImages()[(100 + place) % 3]->Position();
      EXPECT_LT(glm::distance(found, leader + toNext * static_cast<float>(place)), 0.01f) << fields;
    }
  }
}

TEST_F(LoopTest, AStoppedStripFinishesItsStepAndGoesOnWhenStartedAgain) {
  const auto loop = Start("_type: UpToDownMove, _position: [0, 50]");
  // Sets the running strip up again with a step of 1 second, handing it its own pictures.
  loop->CreateLoopImage(LoopImageAction::EType::UpToDownMove, 1, loop->LoopImages());
  RunFor(0.5f);
  // Halfway in time, a quadratic ease-out has covered 0.75 of the 100 units: 50 - 75 = -25.
  EXPECT_NEAR(loop->LoopImages()[0]->Y(), -25, 2) << "a step eases out, as do the tweens that games run beside it";
  loop->LoopStop();
  // Time for several steps, yet the picture rests at -50, where the step under way ended.
  RunFor(3);
  EXPECT_EQ(loop->LoopImages()[0]->Y(), -50);

  loop->StartAction();
  RunFor(0.3f);
  loop->LoopStop();
  loop->StartAction();  // in mid-step
  // 0.3 + 0.7 completes one step. Starting again in mid-step must neither begin the step anew nor
  // run a second one beside it.
  RunFor(0.7f);
  EXPECT_EQ(loop->CurrentImageIndex(), 2);
  EXPECT_EQ(loop->LoopImages()[2]->Y(), 50);
}

TEST_F(LoopTest, SpeedHoldsForLaterStepsAndAPauseHoldsTheStep) {
  const auto loop = Start("_type: UpToDownMove, _position: [0, 50]");
  loop->SetLoopSpeed(2, false);
  loop->LoopPause();
  RunFor(5);
  loop->LoopReStart();
  // Two steps fit into this second only if the second one is fast as well and the pause used up
  // none of the time.
  RunFor(1);
  EXPECT_EQ(loop->CurrentImageIndex(), 2);
}

TEST_F(LoopTest, AFlipShowsOnePictureAtATime) {
  const auto loop = Start("_loopTime: 0.5");
  // The first check comes before any time has passed; the fourth shows the wrap from the last
  // picture to the first.
  for (const int shown : {0, 1, 2, 0}) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loop->LoopImages()[i]->IsActive(), i == shown);
    RunFor(0.5f);
  }
}

using HintTest = ToolkitTest;

TEST_F(HintTest, AMoveGoesOutComesBackRestsAndStartsAfreshAfterAStop) {
  const Ref<Node> holder = InGame("name: Holder");
  HintImageAction& hint = holder->Add<HintImageAction>()->CreateHint({.imageName = "arrow_2",
                                                                      .type = HintImageAction::EType::MoveAction,
                                                                      .waitTime = 0.5f,
                                                                      .isFade = true,
                                                                      .movePos = {80, 0}});
  hint.StartAction();
  const Ref<Node> arrow = holder->Child(0);
  // Out in 1 second, back in 1, at rest for 0.5, then half of the next way out: eased, 0.75 of 80
  // is 60.
  for (const auto& [seconds, x] : {std::pair{1.0f, 80}, {1.0f, 0}, {0.5f, 0}, {0.5f, 60}}) {
    RunFor(seconds);
    EXPECT_NEAR(arrow->X(), x, 0.1f);
  }
  hint.StopAction();
  RunFor(0.5f);
  // A stop hides the arrow where it is; only the next start takes it back to 0, using the same
  // child.
  EXPECT_EQ(arrow->Get<Image>()->color.a, 0);
  EXPECT_NEAR(arrow->X(), 60, 0.1f);

  hint.StartAction();
  EXPECT_EQ(holder->ChildCount(), 1);
  EXPECT_EQ(arrow->X(), 0);
}

}  // namespace
