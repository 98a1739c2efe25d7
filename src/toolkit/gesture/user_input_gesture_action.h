#pragma once

#include "engine/physics/collider.h"
#include "engine/prelude.h"

// Waits for one kind of gesture on one goal, and moves or turns the goal while it is dragged.
//
//   UserInputGestureAction: {_type: Tap, _judgeWay: Collider, _goalObject: ., _completeEvent: Game.Pop}
//
//   balloon->Add<UserInputGestureAction>()->CreateInputGesture(
//       {.type = GestureType::Tap, .goalObject = balloon, .complete = {this, &Game::Pop}});
//
// Positions are in the game panel's space, and the goal's own position is taken to be in it too.
// Presses are judged after the frame's updates, from the frame after the gesture was switched on.
// The touch lock, a popup and a control under the pointer block presses, but never a release. While
// the popup shows, nothing follows the finger, and what is let go then fails.
// Where goals' colliders overlap, a press goes to the front one only. The Distance judge ignores other goals.
//
// A gesture that starts disabled waits to be enabled, but disabling does not silence one that is
// armed: destroy it, switch its node off or call StopAllRoutines.
class UserInputGestureAction final : public Component {
 public:
  enum class EType {
    Tap,  // completes on the press
    DoubleTap,
    TouchDownAndUp,
    Press,                 // held on the goal for _successNeedsTime
    DragAndDropCenterPos,  // the goal jumps under the finger
    DragAndDropPickedPos,  // the goal keeps the offset at which it was picked up
    FlickLeftToRight,
    FlickRightToLeft,
    SwipeUp,  // swipes go _successNeedsDistance, in any time
    SwipeDown,
    SwipeLeft,
    SwipeRight,
    Rotate,  // never completes
  };

  enum class EJudgeWay {
    Distance,  // within 0.4 of the diagonal of the goal's picture
    Collider,
  };

  // A drag area is {x from, x to, y from, y to}.
  enum ESuccessAreaPos { StartPosX, EndPosX, StartPosY, EndPosY };
  using Area = std::array<float, 4>;

  static constexpr float DOUBLE_TAP_SUCCESS_TIME = 0.25f;
  static constexpr float FLICK_SUCCESS_TIME = 0.35f;
  static constexpr float FLICK_SUCCESS_DISTANCE = 150;
  static constexpr float DEFAULT_SUCCESS_NEEDS_TIME = 5;
  static constexpr float DEFAULT_SUCCESS_NEEDS_DISTANCE = 150;

  struct Settings {
    EType type = EType::Tap;
    EJudgeWay judgeWay = EJudgeWay::Collider;
    Ref<Node> goalObject;
    // Each one that is given becomes the only listener of its event.
    Callback<> complete, progressing, fail, hintStart, hintStop;
    float successNeedsTime = DEFAULT_SUCCESS_NEEDS_TIME;
    float successNeedsDistance = DEFAULT_SUCCESS_NEEDS_DISTANCE;
    Vec2 successNeedsPosition{};
  };

  void Describe(Fields& fields) override;
  void CreateInputGesture(const Settings& settings);

  Ref<Node> GoalObject() const { return _goalObject; }
  void SetGoalObject(Ref<Node> object);
  float SuccessNeedsTime() const { return _successNeedsTime; }
  void SetSuccessNeedsTime(float seconds) { _successNeedsTime = seconds; }
  float SuccessNeedsDistance() const { return _successNeedsDistance; }
  void SetSuccessNeedsDistance(float distance) { _successNeedsDistance = distance; }

  // A drop completes within _successNeedsDistance of this point or, once one is set, on this collider.
  Vec2 SuccessNeedsPosition() const { return _successNeedsPosition; }
  void SetSuccessPos(Vec2 position) { _successNeedsPosition = position; }
  void SetCompleteCollider(NodeArg object);

  void SetSuccessCollectArea(Area area) { _successAreaPos = area; }   // the whole screen until set
  void SetTouchDistanceAddPosition(Vec2 add) { _addTouchPos = add; }  // moves the Distance judge's centre
  void SetMoveAddPosition(Vec2 add) { _addMovePos = add; }            // from the finger to a dragged goal

  // Stops following the finger and raises nothing. The attempt still ends on release.
  void StopProgressEvent();

  // Fails a running Press.
  void TouchedFail();

  bool _isNotDestroy = false;  // stay armed after a completion
  Event<> _completeEvent, _progressingEvent, _failEvent;
  Event<> _hintStartEvent, _hintStopEvent;  // a drag came onto its target, and left it

 private:
  void OnEnable() override;
  Routine CoDefaultSetting();
  Routine CoConditionCheck();
  Routine CoProgressing();
  Routine CoFlickConditionTimeCheck();

  bool IsDrag() const;
  bool IsFlick() const;
  bool WantsThisFramesTouch() const;
  bool IsPointerOnGoal() const;
  bool ClaimTouch();

  void TouchAction();
  void TouchedCollect();
  void ReleaseAction();
  void Drag();
  void HintCheck();
  float PointerAngle() const;

  void StopAttempt();
  void ConditionComplete();
  void ProgressStopAndFailCallBack();

  EType _type = EType::Tap;
  EJudgeWay _judgeWay = EJudgeWay::Distance;
  Ref<Node> _goalObject;
  Vec2 _addTouchPos{}, _addMovePos{};
  float _successNeedsTime = DEFAULT_SUCCESS_NEEDS_TIME;
  float _successNeedsDistance = DEFAULT_SUCCESS_NEEDS_DISTANCE;
  Vec2 _successNeedsPosition{};
  std::optional<Area> _successAreaPos;
  Ref<Collider> _completeCollider;

  RoutineHandle _checkLoop;
  std::uint64_t _deafFrame = 0;  // the frame whose touch is not this gesture's
  float _collectDistance = 0;
  bool _isConditionStart = false;
  bool _isConditionHintStart = false;
  Vec2 _inputFirstPos{};
};

using GestureType = UserInputGestureAction::EType;
using GestureJudge = UserInputGestureAction::EJudgeWay;
