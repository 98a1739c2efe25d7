/*
 * Watches the finger on one goal node and raises events when a gesture on it starts, succeeds or
 * fails. CoDefaultSetting waits for a goal and then starts CoConditionCheck, which looks at the
 * input once a frame. A touch that hits the goal goes through TouchedCollect, which completes a
 * Tap at once and otherwise starts CoProgressing to run the attempt; _isConditionStart is true
 * while one is open. Success ends in ConditionComplete and failure in ProgressStopAndFailCallBack,
 * reached from a routine or from letting go. Instances with overlapping goals settle in ClaimTouch
 * which one gets the touch.
 */
#include "toolkit/gesture/user_input_gesture_action.h"

#include "core/shell_state.h"
#include "core/touch.h"
#include "core/util.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float COLLECT_SHARE_OF_DIAGONAL = 0.4f;
constexpr UserInputGestureAction::Area WHOLE_SCREEN{0, SCREEN_SIZE.x, 0, SCREEN_SIZE.y};

Vec2 Pointer() {
  Util& hub = Util::GetInstance();
  return hub.GetTouchLocalPosition(hub.GameTransformPanel);
}

std::vector<Ref<Collider>> CollidersUnderPointer() { return Physics::OverlapPointAll(Util::GetTouchPosition()); }

bool AnyIsOn(const std::vector<Ref<Collider>>& colliders, const Node& node) {
  return std::ranges::any_of(colliders, [&](const Ref<Collider>& collider) { return &collider->GetNode() == &node; });
}

// Night Gumo's stickers are dragged out of a scroll view, which is a control.
bool ArePressesBlocked() {
  return IsFingerWithheld() || (CarouselState::EcurrentHeroType != EheroType::BatMan && Ui::IsPointerOverControl());
}

// The way that a flick or a swipe must go; nowhere for the other kinds.
Vec2 StrokeDirection(GestureType type) {
  switch (type) {
    case GestureType::FlickLeftToRight:
    case GestureType::SwipeRight:
      return {1, 0};
    case GestureType::FlickRightToLeft:
    case GestureType::SwipeLeft:
      return {-1, 0};
    case GestureType::SwipeUp:
      return {0, 1};
    case GestureType::SwipeDown:
      return {0, -1};
    default:
      return {0, 0};
  }
}

// The pointer's coordinate, or the edge that it has crossed once `offset` is added.
float HoldWithin(float pointer, float offset, float start, float end) {
  // The offset takes part in the test but not in the result: with a span of 0 to 100 and an offset
  // of 10, a pointer at 80 gives 80 and one at 95 gives 100.
  if (pointer + offset < start) return start;
  return pointer + offset >= end ? end : pointer;
}

int SortingOrder(Node& goal) {
  const Ref<Renderer> renderer = goal.GetInChildren<Renderer>();
  return renderer ? renderer->order : 0;
}

// The highest sorting order, and among equals the last in the scene.
Node* FrontMost(const std::vector<Node*>& goals) {
  Node* front = nullptr;
  Scenes::Root().Walk([&](Node& node) {
    const bool isGoal = std::ranges::count(goals, &node) > 0;
    if (isGoal && (!front || SortingOrder(node) >= SortingOrder(*front))) front = &node;
    return true;
  });
  return front;
}

}  // namespace

void UserInputGestureAction::Describe(Fields& fields) {
  fields.Optional("_type", _type);
  fields.Optional("_judgeWay", _judgeWay);
  fields.Optional("_goalObject", _goalObject);
  fields.Optional("_isNotDestroy", _isNotDestroy);
  fields.Optional("_addTouchPos", _addTouchPos);
  fields.Optional("_addMovePos", _addMovePos);
  fields.Optional("_successNeedsTime", _successNeedsTime);
  fields.Optional("_successNeedsDistance", _successNeedsDistance);
  fields.Optional("_successNeedsPosition", _successNeedsPosition);
  fields.Optional("_successAreaPos", _successAreaPos);
  fields.Optional("_completeCollider", _completeCollider);
  fields.Optional("_completeEvent", _completeEvent);
  fields.Optional("_progressingEvent", _progressingEvent);
  fields.Optional("_failEvent", _failEvent);
  fields.Optional("_hintStartEvent", _hintStartEvent);
  fields.Optional("_hintStopEvent", _hintStopEvent);
  fields.Operation("StopProgressEvent", &UserInputGestureAction::StopProgressEvent);
  fields.Operation("TouchedFail", &UserInputGestureAction::TouchedFail);
}

void UserInputGestureAction::CreateInputGesture(const Settings& settings) {
  _type = settings.type;
  _judgeWay = settings.judgeWay;
  _goalObject = settings.goalObject;
  _successNeedsTime = settings.successNeedsTime;
  _successNeedsDistance = settings.successNeedsDistance;
  _successNeedsPosition = settings.successNeedsPosition;

  const auto replaceListeners = [](Event<>& event, const Callback<>& listener) {
    // An empty callback keeps the listeners already there; a given one replaces them all.
    if (!listener) return;
    event.Clear();
    event.Add(listener);
  };
  replaceListeners(_completeEvent, settings.complete);
  replaceListeners(_progressingEvent, settings.progressing);
  replaceListeners(_failEvent, settings.fail);
  replaceListeners(_hintStartEvent, settings.hintStart);
  replaceListeners(_hintStopEvent, settings.hintStop);
}

void UserInputGestureAction::SetGoalObject(Ref<Node> object) {
  _goalObject = object;
  Log::Info("change goalObj");
}

void UserInputGestureAction::SetCompleteCollider(NodeArg object) { _completeCollider = object->Get<Collider>(); }

void UserInputGestureAction::StopProgressEvent() { StopRoutine(&UserInputGestureAction::CoProgressing); }

void UserInputGestureAction::TouchedFail() {
  // Called for touches that miss the goal, so it must do nothing while no attempt is open. Only a
  // Press fails by sliding off.
  if (_type == EType::Press && _isConditionStart) ProgressStopAndFailCallBack();
}

// Arming

void UserInputGestureAction::OnEnable() {
  // A loop left from an earlier enabling would judge every touch a second time.
  _checkLoop.Stop();
  StopAttempt();
  _isConditionStart = _isConditionHintStart = false;
  // A touch in the frame of enabling, such as the one that switched this on, must not count as a
  // touch on the goal.
  _deafFrame = Time::Frame();
  RestartRoutine(&UserInputGestureAction::CoDefaultSetting);
}

Routine UserInputGestureAction::CoDefaultSetting() {
  while (!_goalObject) co_await NextFrame();
  if (!_successAreaPos) {
    Log::Info("create area");
    _successAreaPos = WHOLE_SCREEN;
  }
  if (_judgeWay == EJudgeWay::Distance) {
    const Ref<Renderer> picture = _goalObject->Get<Renderer>();
    if (!picture) throw EngineError("the Distance judge needs a picture on " + _goalObject->Path());
    // A picture of 300 by 400 has a diagonal of 500, so touches less than 200 from the goal count.
    // It is measured once for each enabling.
    _collectDistance = COLLECT_SHARE_OF_DIAGONAL * glm::length(picture->Bounds().Size());
  } else if (!_goalObject->Get<Collider>()) {
    Log::Warning("오브젝트에 콜라이더를 추가 해주세요.");
    // Without a collider the check loop does not start, and the gesture stays idle until it is
    // enabled again.
    co_return;
  }
  _checkLoop = StartRoutine(CoConditionCheck());
}

// Judging

Routine UserInputGestureAction::CoConditionCheck() {
  while (!IsDestroyed()) {
    if (WantsThisFramesTouch() && !ArePressesBlocked()) TouchAction();
    // Not subject to ArePressesBlocked: an attempt under way must end even if a popup has come up
    // since.
    if (Input::PointerWentUp() && _isConditionStart) ReleaseAction();
    co_await NextFrame();
  }
}

bool UserInputGestureAction::IsDrag() const {
  return _type == EType::DragAndDropCenterPos || _type == EType::DragAndDropPickedPos;
}

bool UserInputGestureAction::IsFlick() const {
  return _type == EType::FlickLeftToRight || _type == EType::FlickRightToLeft;
}

bool UserInputGestureAction::WantsThisFramesTouch() const {
  if (Time::Frame() == _deafFrame) return false;
  // A held finger may slide onto the goal to begin a Press or Rotate; for the other kinds it has
  // to go down there.
  return _type == EType::Press || _type == EType::Rotate ? FingerIsHeld() : FingerWentDown();
}

bool UserInputGestureAction::IsPointerOnGoal() const {
  if (!_goalObject) return false;
  if (_judgeWay == EJudgeWay::Collider) return AnyIsOn(CollidersUnderPointer(), *_goalObject);
  return glm::distance(Pointer(), _goalObject->Position() + _addTouchPos) < _collectDistance;
}

// True if no other goal's collider lies in front of this one's. Those behind are told now, because
// this goal may be gone by the time that they look.
bool UserInputGestureAction::ClaimTouch() {
  if (_judgeWay != EJudgeWay::Collider) return true;
  std::vector<UserInputGestureAction*> rivals;
  std::vector<Node*> goals{_goalObject.Get()};
  Scenes::Root().Walk([&](Node& node) {
    for (const auto& component : node.Components()) {
      auto* rival = dynamic_cast<UserInputGestureAction*>(component.get());
      if (!rival || rival->IsDestroyed() || !rival->_checkLoop.IsRunning() || !rival->WantsThisFramesTouch()) continue;
      // Gestures that share this goal are no rivals, a test that also leaves out this one.
      if (rival->_judgeWay != EJudgeWay::Collider || rival->_goalObject == _goalObject || !rival->IsPointerOnGoal())
        continue;
      if (!rival->_goalObject->IsActiveInHierarchy()) continue;
      rivals.push_back(rival);
      goals.push_back(rival->_goalObject.Get());
    }
    return node.IsActive();
  });
  if (rivals.empty()) return true;
  if (_goalObject != FrontMost(goals)) return false;
  for (UserInputGestureAction* rival : rivals) rival->_deafFrame = Time::Frame();
  return true;
}

void UserInputGestureAction::TouchAction() {
  if (Util::GetInstance().IsNotTouched) {
    Log::Info("Touch NO !!!!!!");
  } else if (IsPointerOnGoal()) {
    TouchedCollect();
  } else {
    TouchedFail();
  }
}

void UserInputGestureAction::TouchedCollect() {
  // Press and Rotate come here on every frame of a hold, and the first test keeps them from
  // starting again. A DoubleTap passes it, as the second tap arrives while the attempt is still
  // open. ClaimTouch comes last because it silences the rivals.
  if ((_isConditionStart && _type != EType::DoubleTap) || !ClaimTouch()) return;
  if (_judgeWay == EJudgeWay::Collider) Log::Info("in collect");
  if (_type == EType::Tap || _isConditionStart) {
    ConditionComplete();
  } else {
    // Has two meanings. For a picked drag it is the goal's offset from the finger: goal (100, 50)
    // and finger (90, 45) give (10, 5), which Drag adds back so that the goal does not jump. For
    // the other kinds it is where the finger went down.
    _inputFirstPos = _type == EType::DragAndDropPickedPos ? _goalObject->Position() - Pointer() : Pointer();
    StartRoutine(&UserInputGestureAction::CoProgressing);
  }
}

void UserInputGestureAction::ReleaseAction() {
  // The finger has to lift between the two taps, so this is no failure; the wait in CoProgressing
  // closes the attempt.
  if (_type == EType::DoubleTap) return;
  bool succeeded = false;
  if (IsFingerWithheld()) {
    Log::Info("let go under the popup{}", _goalObject ? ": " + _goalObject->Name() : "");
  } else if (IsDrag()) {
    // A drag succeeds only if the hint was on at the last HintCheck.
    succeeded = _isConditionHintStart;
    Log::Info("{} touch{}", succeeded ? "success" : "fail", _goalObject ? _goalObject->Name() : "");
  } else if (_type == EType::TouchDownAndUp) {
    // With the Distance judge the finger may lift anywhere; with a collider it must still be on
    // the goal.
    succeeded = _judgeWay == EJudgeWay::Distance || IsPointerOnGoal();
  }
  succeeded ? ConditionComplete() : ProgressStopAndFailCallBack();
}

// The attempt

Routine UserInputGestureAction::CoProgressing() {
  _isConditionStart = true;
  _progressingEvent.Raise();

  if (_type == EType::DoubleTap) {
    co_await Wait(DOUBLE_TAP_SUCCESS_TIME);
    // The time for a second tap has run out. The next tap counts as a first one, and no fail event
    // is raised.
    _isConditionStart = false;
  } else if (_type == EType::Press) {
    co_await Wait(_successNeedsTime);
    ConditionComplete();
  } else if (IsDrag()) {
    while (_goalObject) {
      if (FingerIsHeld()) {
        Drag();
        HintCheck();
      }
      co_await NextFrame();
    }
  } else if (_type == EType::Rotate) {
    // Keeps the angle at which the goal was gripped: finger at 30 and goal at 10 give 20, so
    // moving the finger to 50 turns the goal to 30.
    const float offset = PointerAngle() - _goalObject->Rotation();
    while (_goalObject) {
      if (FingerIsHeld()) _goalObject->SetRotation(PointerAngle() - offset);
      co_await NextFrame();
    }
  } else if (const Vec2 direction = StrokeDirection(_type); direction != Vec2()) {
    // Races against the loop below; whichever ends first stops the other through StopAttempt.
    if (IsFlick()) StartRoutine(&UserInputGestureAction::CoFlickConditionTimeCheck);
    // The dot product counts only the way along the direction: for a swipe to the right, a move of
    // (120, 80) counts as 120.
    const float length = IsFlick() ? FLICK_SUCCESS_DISTANCE : _successNeedsDistance;
    while (!FingerIsHeld() || glm::dot(Pointer() - _inputFirstPos, direction) <= length) co_await NextFrame();
    ConditionComplete();
  }
}

Routine UserInputGestureAction::CoFlickConditionTimeCheck() {
  co_await Wait(FLICK_SUCCESS_TIME);
  ProgressStopAndFailCallBack();
}

void UserInputGestureAction::Drag() {
  const Area& area = *_successAreaPos;
  const Vec2 pointer = Pointer();
  const Vec2 held{HoldWithin(pointer.x, _addMovePos.x, area[StartPosX], area[EndPosX]),
                  HoldWithin(pointer.y, _addMovePos.y, area[StartPosY], area[EndPosY])};
  const Vec2 grip = _type == EType::DragAndDropPickedPos ? _inputFirstPos : Vec2();
  _goalObject->SetPosition(held + grip + _addMovePos);
}

// Between on and off there is a zone in which the hint stays as it is.
void UserInputGestureAction::HintCheck() {
  bool isOn = false, isOff = false;
  if (_completeCollider) {
    std::vector<Ref<Collider>> hits = CollidersUnderPointer();
    isOn = AnyIsOn(hits, _completeCollider->GetNode());
    // What is being dragged is always under the finger.
    std::erase_if(hits, [this](const Ref<Collider>& hit) { return hit->GetNode().IsWithin(*_goalObject); });
    // Over some other collider neither flag is set, and the hint stays as it was.
    isOff = !isOn && hits.empty();
  } else {
    const float distance = glm::distance(Pointer(), _successNeedsPosition);
    isOn = distance < _successNeedsDistance;
    isOff = distance > _successNeedsDistance;
  }
  // While the hint is on only isOff gets past, and while it is off only isOn, so an event is
  // raised once per change and not on every frame.
  if (_isConditionHintStart ? !isOff : !isOn) return;
  _isConditionHintStart = isOn;
  (isOn ? _hintStartEvent : _hintStopEvent).Raise();
}

float UserInputGestureAction::PointerAngle() const {
  const Vec2 arm = Pointer() - _goalObject->Position();
  return std::atan2(arm.y, arm.x) * DEGREES_PER_RADIAN;
}

// The two ends

void UserInputGestureAction::StopAttempt() {
  StopRoutine(&UserInputGestureAction::CoProgressing);
  StopRoutine(&UserInputGestureAction::CoFlickConditionTimeCheck);
}

void UserInputGestureAction::ConditionComplete() {
  // Routines and flags are settled before the events, so a listener finds no attempt open. The
  // hint stop is raised even if no hint was showing.
  StopAttempt();
  _isConditionStart = _isConditionHintStart = false;
  _hintStopEvent.Raise();
  _completeEvent.Raise();
  if (!_isNotDestroy) Destroy();
}

void UserInputGestureAction::ProgressStopAndFailCallBack() {
  // This end leaves the component and its check loop in place, so the next touch can try again.
  StopAttempt();
  _isConditionStart = false;
  _failEvent.Raise();
}
