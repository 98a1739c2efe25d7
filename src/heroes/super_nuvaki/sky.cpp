#include "heroes/super_nuvaki/sky.h"

#include <algorithm>

#include "core/layout.h"

namespace {

constexpr int PICTURES_PER_FLOOR = 3;
constexpr float BACKGROUND_LOOPTIME = 2.5f;
constexpr float FLOOR_CLIMB_TIME = 5;
constexpr float PICTURE_HEIGHT = DESIGN_SIZE.y;

}  // namespace

void SuperNuvaki_Sky::Describe(Fields& fields) {
  fields.Required("_village", _village);
  fields.Required("_backGround", _backGround);
  fields.Required("_loopBackOne", _floors[0]);
  fields.Required("_loopBackTwo", _floors[1]);
  fields.Required("_loopBackThree", _floors[2]);
}

void SuperNuvaki_Sky::TakeOff() {
  Tween(_village)
      .MoveY(-PICTURE_HEIGHT, BACKGROUND_LOOPTIME)
      .Relative()
      .With(Ease::Linear)
      .OnComplete(_village, [village = _village] { village->SetActive(false); });
  StartScrolling();
}

void SuperNuvaki_Sky::StartScrolling() {
  _backGroundLoopImageAction = _backGround->Add<LoopImageAction>();
  _backGroundLoopImageAction->CreateLoopImage(LoopImageAction::EType::UpToDownMove, BACKGROUND_LOOPTIME,
                                              _floors.at(_gameStep), DESIGN_CENTER);
  _backGroundLoopImageAction->StartAction();
}

void SuperNuvaki_Sky::Pause() {
  if (_backGroundLoopImageAction) _backGroundLoopImageAction->LoopPause();
  for (const TweenHandle& move : _floorTweens) move.Pause();
}

void SuperNuvaki_Sky::Resume() {
  if (_backGroundLoopImageAction) _backGroundLoopImageAction->LoopReStart();
  for (const TweenHandle& move : _floorTweens) move.Play();
}

Routine SuperNuvaki_Sky::CoClimbToNextFloor() {
  co_await CoLeaveFloor();
  SlideDown(FLOOR_CLIMB_TIME);
  while (IsSliding()) co_await NextFrame();  // FLOOR_CLIMB_TIME, and longer if the hero was hurt
  StartScrolling();
  _isClimbing = false;
}

Routine SuperNuvaki_Sky::CoBeginClimbToTop() {
  co_await CoLeaveFloor();
  SlideDown(TOP_CLIMB_TIME);
}

// Lets the loop finish its step, which leaves the floor's pictures at -360, 360 and 1080.
Routine SuperNuvaki_Sky::CoLeaveFloor() {
  while (_isClimbing || IsSliding()) co_await NextFrame();
  _isClimbing = true;

  const Ref<Node> leader = _floors.at(_gameStep++).at(_backGroundLoopImageAction->CurrentImageIndex());
  _backGroundLoopImageAction->LoopStop();
  co_await Until([leader] { return leader->Y() <= -PICTURE_HEIGHT / 2; });
  _backGroundLoopImageAction->Destroy();
}

bool SuperNuvaki_Sky::IsSliding() const { return std::ranges::any_of(_floorTweens, &TweenHandle::IsAlive); }

// Closes the gap above the floor just left, then brings the next picture down onto the screen.
// The pictures move together, and a pause holds them all, so that the sky stays whole.
void SuperNuvaki_Sky::SlideDown(float seconds) {
  const int firstAbove = _gameStep * PICTURES_PER_FLOOR;
  _floorTweens.clear();
  for (int i = firstAbove - PICTURES_PER_FLOOR; i < _backGround->ChildCount(); ++i) {
    const Ref<Node> picture = _backGround->Child(i);
    if (i >= firstAbove) picture->Translate({0, -PICTURE_HEIGHT});
    _floorTweens.push_back(Tween(picture).MoveY(-2 * PICTURE_HEIGHT, seconds).Relative());
  }
}
