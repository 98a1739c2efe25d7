/*
 * Plays pointer strokes against gesture goals and guides and checks what they raise. Listeners add
 * one word per event to `heard`, so a single string comparison checks which events came, how often
 * and in what order. The table of paths is run twice: once for its expected words, and once with
 * touches blocked, when no word may come. The remaining tests follow one goal through drags,
 * overlaps, cloning and switching off, and the guides through the touch lock they share in Hub().
 */
#include "core/shell_state.h"
#include "toolkit/gesture/guide.h"
#include "toolkit/gesture/user_input_gesture_action.h"
#include "toolkit/toolkit_test.h"

namespace {

// GOAL and TARGET are repeated as plain numbers in the scene text of MakeGoal, so a change here
// must be made there too. TARGET lies 600 to the right of GOAL, which the drop paths rely on.
constexpr Vec2 GOAL{300, 200};
constexpr Vec2 TARGET{900, 200};
constexpr Vec2 AWAY{300, 600};
constexpr auto CONTROL = "{name: Control, position: [300, 200], Image: {size: [200, 200], catchesTouches: true}}";

class GestureTest : public ToolkitTest {
 protected:
  // A goal of 100 x 100 on GOAL, judged by its collider unless `fields` say otherwise. Its drops go to TARGET.
  Ref<UserInputGestureAction> MakeGoal(const std::string& fields, int order = 0) {
    // Doubled braces come out single; the three plain `{}` take the order, the extra fields and,
    // if these name no _judgeWay, the collider judge.
    goal = InGame(fmt::format(R"(
      name: Goal
      position: [300, 200]
      SpriteRenderer: {{sprite: Images/Common/white, order: {}}}
      BoxCollider: {{}}
      UserInputGestureAction: {{_goalObject: ., _successNeedsPosition: [900, 200], {}{}}})",
                              order, fields,
                              fields.find("_judgeWay") == std::string::npos ? ", _judgeWay: Collider" : ""));
    const Ref<UserInputGestureAction> gesture = goal->Get<UserInputGestureAction>();
    Listen(gesture->_progressingEvent, "start");
    Listen(gesture->_completeEvent, "complete");
    Listen(gesture->_failEvent, "fail");
    Listen(gesture->_hintStartEvent, "on");
    Step();
    return gesture;
  }

  // The goal made last: each call of MakeGoal replaces it, so a test with several goals must keep
  // its own references.
  Ref<Node> goal;
};

// One stroke of a pointer path: it moves to `offset` from the goal in `seconds`.
struct Stroke {
  enum { Down, Move, Up } action;
  Vec2 offset{};
  float seconds = 0;
};
constexpr Stroke DOWN{Stroke::Down}, UP{Stroke::Up};
Stroke DownAt(float x, float y) { return {Stroke::Down, {x, y}}; }
Stroke To(float x, float y, float seconds = 0.2f) { return {Stroke::Move, {x, y}, seconds}; }
// Rests on the goal's centre, not where the pointer happens to be: after a stroke to (200, 0) it
// slides back. To stay at an offset, a path repeats that offset with To, as HoldSlidesOff does.
Stroke Rest(float seconds) { return To(0, 0, seconds); }

struct PathCase {
  std::string name, fields;
  std::vector<Stroke> path;
  std::string heard;
};

void PrintTo(const PathCase& path, std::ostream* out) { *out << path.name; }

// The cases sit close to each limit. The box reaches 50 from the centre, so a tap at 54 misses. By
// distance 56 still counts, but the corner (45, 45), about 64 away, does not; with the centre
// shifted up 100, a tap at 140 is only 40 off. Drops are measured to the target 600 away: 460
// leaves 140 and completes, 440 leaves 160 and fails. Swipes without a distance of their own pass
// at 151 and fail at 149.
const PathCase PATHS[] = {
    {"TapOnlyOnce", "_type: Tap", {DOWN, UP, DOWN, UP}, "complete"},
    {"TapStaysArmed", "_type: Tap, _isNotDestroy: true", {DOWN, UP, DOWN}, "complete complete"},
    {"TapBeside", "_type: Tap", {DownAt(54, 0), Rest(0.1f), UP}, ""},
    {"TapWithinRadius", "_type: Tap, _judgeWay: Distance", {DownAt(56, 0)}, "complete"},
    {"TapInCornerBeyondRadius", "_type: Tap, _judgeWay: Distance", {DownAt(45, 45)}, ""},
    {"TapOnShiftedCentre", "_type: Tap, _judgeWay: Distance, _addTouchPos: [0, 100]", {DownAt(0, 140)}, "complete"},
    {"DoubleTap", "_type: DoubleTap", {DOWN, UP, Rest(0.17f), DOWN}, "start complete"},
    {"DoubleTapTooSlow", "_type: DoubleTap", {DOWN, UP, Rest(0.27f), DOWN}, "start start"},
    {"DownAndUp", "_type: TouchDownAndUp", {DOWN, Rest(1), UP}, "start complete"},
    {"DownAndUpElsewhere", "_type: TouchDownAndUp", {DOWN, To(200, 0), UP}, "start fail"},
    {"DownAndUpByDistance", "_type: TouchDownAndUp, _judgeWay: Distance", {DOWN, To(200, 0), UP}, "start complete"},
    {"Hold", "_type: Press, _successNeedsTime: 3", {DOWN, Rest(3), UP}, "start complete"},
    {"HoldTooShort", "_type: Press, _successNeedsTime: 3", {DOWN, Rest(2.9f), UP, Rest(1)}, "start fail"},
    {"HoldSlidesOff", "_type: Press, _successNeedsTime: 3", {DOWN, To(200, 0), To(200, 0, 4), UP}, "start fail"},
    {"HoldSlidesOn", "_type: Press, _successNeedsTime: 3", {DownAt(200, 0), Rest(0.2f), Rest(3)}, "start complete"},
    {"DropOnTarget", "_type: DragAndDropCenterPos", {DOWN, To(460, 0), UP}, "start on complete"},
    {"DropShort", "_type: DragAndDropPickedPos", {DOWN, To(440, 0), UP}, "start fail"},
    {"DropPastTarget", "_type: DragAndDropCenterPos", {DOWN, To(600, 0), To(800, 0), UP}, "start on fail"},
    {"FlickRight", "_type: FlickLeftToRight", {DOWN, To(151, 0, 0.33f), To(151, 0, 1), UP}, "start complete"},
    {"FlickLeft", "_type: FlickRightToLeft, _isNotDestroy: true", {DOWN, To(-151, 0), Rest(1), UP}, "start complete"},
    {"FlickWrongWay", "_type: FlickRightToLeft", {DOWN, To(200, 0), UP}, "start fail"},
    {"FlickReleasedFailsOnce", "_type: FlickLeftToRight", {DOWN, Rest(0.1f), UP, Rest(1)}, "start fail"},
    {"FlickTooSlow", "_type: FlickLeftToRight", {DOWN, To(300, 0, 1), UP}, "start fail"},
    {"SwipeUp", "_type: SwipeUp, _successNeedsDistance: 60", {DOWN, To(0, 61, 2)}, "start complete"},
    {"SwipeDown", "_type: SwipeDown", {DOWN, To(0, -151)}, "start complete"},
    {"SwipeDownShort", "_type: SwipeDown", {DOWN, To(0, -149), UP}, "start fail"},
    {"SwipeLeft", "_type: SwipeLeft", {DOWN, To(-151, 90)}, "start complete"},
    {"SwipeRight", "_type: SwipeRight", {DOWN, To(-200, 0), To(151, 0)}, "start complete"},
    {"RotateEndsInFailure", "_type: Rotate", {DownAt(40, 0), To(0, 200), UP}, "start fail"},
};

class GesturePathTest : public GestureTest, public testing::WithParamInterface<PathCase> {
 protected:
  void Play() {
    for (const Stroke& stroke : GetParam().path) {
      if (stroke.action == Stroke::Down) Press(GOAL + stroke.offset);
      if (stroke.action == Stroke::Move) MoveTo(GOAL + stroke.offset, stroke.seconds);
      if (stroke.action == Stroke::Up) Release();
    }
    // One more frame, so that a path ending in a press or release is also handled before `heard`
    // is read.
    Step();
  }
};

TEST_P(GesturePathTest, RaisesItsEvents) {
  MakeGoal(GetParam().fields);
  Play();
  EXPECT_EQ(heard, GetParam().heard);
}

// One goal goes through all three blockers, and `heard` is read once at the end, so a word raised
// in any round fails the test.
TEST_P(GesturePathTest, IsBlockedByTheLockAPopupAndAControl) {
  MakeGoal(GetParam().fields);
  for (bool* blocker : {&Hub().IsNotTouched, &MainSceneState::isPopupState}) {
    *blocker = true;
    // Some paths, such as SwipeUp, end with the pointer still down; without the Release the next
    // round would not begin with a fresh press.
    Play();
    Release();
    *blocker = false;
  }
  // Ten times 200 gives a control 2000 wide and high around the goal, which covers every point of
  // every path.
  InInterface(CONTROL)->SetScale(10);
  Play();
  EXPECT_EQ(heard, "");
}

INSTANTIATE_TEST_SUITE_P(Paths, GesturePathTest, testing::ValuesIn(PATHS), testing::PrintToStringParamName());

TEST_F(GestureTest, AControlDoesNotBlockNightGumo) {
  MakeGoal("_type: Tap");
  InInterface(CONTROL);
  CarouselState::EcurrentHeroType = EheroType::BatMan;
  Tap(GOAL);
  EXPECT_EQ(heard, "complete");
}

TEST_F(GestureTest, AReleaseOverAControlEndsTheDrag) {
  MakeGoal("_type: DragAndDropCenterPos");
  InInterface(CONTROL)->SetPosition(AWAY);
  Drag(GOAL, AWAY, 0.2f);
  MoveTo(TARGET);
  EXPECT_EQ(heard, "start fail");
  EXPECT_EQ(goal->Position(), AWAY);
}

TEST_F(GestureTest, AReleaseDuringAPopupEndsTheHold) {
  MakeGoal("_type: Press, _successNeedsTime: 1");
  Press(GOAL);
  MainSceneState::isPopupState = true;
  Release();
  MainSceneState::isPopupState = false;
  // Runs past the 1 second the hold needs, to show that the release made under the popup really
  // ended it and no late "complete" follows.
  RunFor(2);
  EXPECT_EQ(heard, "start fail");
}

TEST_F(GestureTest, ADragKeepsItsGripAndItsArea) {
  MakeGoal("_type: DragAndDropPickedPos, _successAreaPos: [100, 500, 100, 300]");
  Press(GOAL - Vec2(20, 0));
  // The press is 20 left of the centre, so the goal stays 20 right of the pointer. The area, given
  // as least and greatest x, then least and greatest y, limits the pointer before that grip is
  // added: pointer x 600 becomes 500 and the goal lands at 520, outside the area itself.
  const std::pair<Vec2, Vec2> pointerAndGoal[] = {
      {{400, 250}, {420, 250}}, {{600, 200}, {520, 200}}, {{50, 50}, {120, 100}}, {{200, 700}, {220, 300}}};
  for (const auto& [pointer, held] : pointerAndGoal) {
    MoveTo(pointer);
    EXPECT_EQ(goal->Position(), held);
  }
}

TEST_F(GestureTest, AStoppedDragStaysPutAndEndsOnRelease) {
  const auto gesture = MakeGoal("_type: DragAndDropCenterPos, _addMovePos: [0, 30]");
  Press(GOAL);
  gesture->StopProgressEvent();
  MoveTo(TARGET);
  // The press has already lifted the goal by _addMovePos; the move after the stop changes nothing
  // more.
  EXPECT_EQ(goal->Position(), GOAL + Vec2(0, 30));
  Release();
  EXPECT_EQ(heard, "start fail");
}

TEST_F(GestureTest, TheDropColliderIsFoundBeneathTheDraggedGoal) {
  const auto gesture = MakeGoal("_type: DragAndDropCenterPos, _isNotDestroy: true", 5);
  gesture->SetCompleteCollider(InGame("{name: Box, position: [300, 600], BoxCollider: {size: [100, 100]}}"));
  Listen(gesture->_hintStopEvent, "off");
  Press(GOAL);
  // The goal follows the pointer with its own collider in front, yet the box at AWAY must be
  // found. TARGET counts as leaving the box, although it is the goal's _successNeedsPosition. The
  // release over the box gives "off" before "complete".
  for (const Vec2 stop : {AWAY, TARGET, AWAY}) MoveTo(stop, 0.2f);
  Release();
  EXPECT_EQ(heard, "start on off on off complete");
}

TEST_F(GestureTest, TheGoalTurnsWithTheFingerFromWhereItWas) {
  MakeGoal("_type: Rotate");
  goal->SetRotation(30);
  Press(GOAL + Vec2(40, 0));
  MoveTo(GOAL + Vec2(0, 200));
  // The finger goes from angle 0 to 90 around the goal, and 90 is added to the starting 30; its
  // distance, 40 or 200, has no effect.
  EXPECT_NEAR(goal->Rotation(), 120, 0.01f);
}

TEST_F(GestureTest, EachPressTakesOnlyTheFrontGoal) {
  InGame("{name: Zone, position: [300, 200], SpriteRenderer: {order: 9}, CircleCollider: {radius: 300}}");
  std::vector<Ref<Node>> goals;
  for (const int order : {2, 1, 1}) {
    // `popped` is the goal just made: since C++17 the part before the call's parentheses, MakeGoal
    // included, is evaluated before the arguments.
    MakeGoal("_type: Tap", order)->_completeEvent.Add(this, [popped = goal] { popped->Destroy(); });
    goals.push_back(goal);
  }
  // The highest order goes first, and of the two equal ones the later made. The Zone lies in front
  // of them all but has no gesture, so it must not take the press.
  for (const int front : {0, 2, 1}) {
    ASSERT_TRUE(goals[front]);
    Tap(GOAL);
    EXPECT_FALSE(goals[front]);
  }
}

TEST_F(GestureTest, TheDistanceJudgeNeitherHidesNorIsHidden) {
  MakeGoal("_type: Tap, _judgeWay: Distance", 1);
  MakeGoal("_type: Tap", 2);
  MakeGoal("_type: Tap, _judgeWay: Distance", 3);
  Tap(GOAL);
  EXPECT_EQ(heard, "complete complete complete");
}

TEST_F(GestureTest, ComesBackCleanAndSingleWhenSwitchedOffMidAttempt) {
  const auto gesture = MakeGoal("_type: DragAndDropCenterPos");
  Press(GOAL);
  MoveTo(TARGET);
  goal->SetActive(false);
  Release();
  goal->SetPosition(GOAL);
  goal->SetActive(true);
  // Off and on again right after reactivation: a goal registered twice would answer the tap with
  // its words doubled. The broken-off drag itself leaves only "start on", with no "fail".
  gesture->SetEnabled(false);
  gesture->SetEnabled(true);
  Tap(GOAL);
  EXPECT_EQ(heard, "start on start fail");
}

TEST_F(GestureTest, OneAddedByAPressWaitsForTheNext) {
  int taps = 0;
  MakeGoal("_type: Tap")->_completeEvent.Add(this, [&] {
    goal->Add<UserInputGestureAction>()->CreateInputGesture({.goalObject = goal, .complete = {this, [&] { ++taps; }}});
    goal->Clone(goal->Parent());
  });
  Tap(GOAL);
  // The gesture added while the first tap is being handled must not react to that same tap.
  EXPECT_EQ(taps, 0);
  const Ref<Node> copy = FindNode("Goal(Clone)");
  copy->SetPosition(AWAY);
  Listen(copy->Get<UserInputGestureAction>()->_completeEvent, "copy");
  Tap(GOAL);
  Tap(AWAY);
  // Still 1 after both taps: the second tap on GOAL counted, and the one on the clone added
  // nothing.
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(heard, "complete copy");
}

// Picks its goal in the frame of the press, as the sticker boards do.
class Picker final : public Component {
 public:
  Ref<Node> sticker;

 private:
  void OnUpdate() override {
    // The board has no goal until this runs in the very frame of the press, so the gesture must
    // look at its goal after this update to catch the drag.
    if (Input::PointerWentDown()) GetNode().Get<UserInputGestureAction>()->SetGoalObject(sticker);
  }
};

TEST_F(GestureTest, AGoalSetDuringTheUpdateIsJudgedInThatFrame) {
  const Ref<Node> board = InGame("{name: Board, UserInputGestureAction: {_type: DragAndDropCenterPos}}");
  goal = InGame("{name: Sticker, position: [300, 200], SpriteRenderer: {sprite: Images/Common/white}}");
  board->Add<Picker>()->sticker = goal;
  Step();
  Drag(GOAL, AWAY, 0.2f);
  EXPECT_EQ(goal->Position(), AWAY);
}

class GuideTest : public ToolkitTest {
 protected:
  Ref<Node> Show(const std::string& type) {
    const Ref<Node> guide = InGame("{use: Templates/Common/Guide, Guide: {_type: " + type + "}}");
    // Listeners go on before the guide is switched on, so that a "start" raised at once is heard.
    Listen(guide->Get<Guide>()->_progressingEvent, "start");
    Listen(guide->Get<Guide>()->_completeEvent, "complete");
    guide->SetActive(true);
    return guide->Child(0);
  }
};

TEST_F(GuideTest, APressHoldsTheLockUntilTheChildHasHeldLongEnough) {
  Show("Press");
  Tap(GOAL);
  RunFor(1.5f);
  EXPECT_TRUE(Hub().IsNotTouched);
  Press(GOAL);
  // The pointer stays down from here on. The lock goes within 0.8 seconds, with the first
  // "complete", and the second comes while the press is still held; the earlier tap added no word.
  RunFor(0.8f);
  EXPECT_FALSE(Hub().IsNotTouched);
  EXPECT_EQ(heard, "start complete");
  RunFor(2);
  EXPECT_EQ(heard, "start complete complete");
  EXPECT_THAT(playedSounds, testing::ElementsAre("eff_game2_piont"));
}

TEST_F(GuideTest, ATapLetsGoOfTheLockAndASwipeNeverTakesIt) {
  const Ref<Node> swiping = Show("Swipe");
  EXPECT_FALSE(Hub().IsNotTouched);
  Show("Tap");
  EXPECT_TRUE(Hub().IsNotTouched);
  RunFor(1.3f);
  EXPECT_FALSE(Hub().IsNotTouched);
  EXPECT_EQ(swiping->Position(), Vec2(300, 0));
  // Both guides write into the same string, hence two starts; only one "complete" comes from the
  // pair in this time.
  EXPECT_EQ(heard, "start start complete");
}

TEST_F(GuideTest, AGuideSwitchedOffInMidDemonstrationLetsGoOfTheLock) {
  for (const char* type : {"Press", "Tap"}) {
    const Ref<Node> hand = Show(type);
    Step();
    ASSERT_TRUE(Hub().IsNotTouched) << type;
    hand->Parent()->SetActive(false);
    // Checked with no frame in between: the lock must go as part of the switching off. The second
    // round also needs it free.
    EXPECT_FALSE(Hub().IsNotTouched) << type;
  }
}

}  // namespace
