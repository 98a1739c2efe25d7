/*
 * Repeats a flip or a scroll as one routine, chosen by _type. _changedValue counts the flips or
 * steps, and modulo the number of pictures it gives the one shown or leading. A scroll goes in
 * rounds: StartStep moves all the pictures by one length, CoScroll waits until the tweens are over
 * and the leader is on the threshold, and SendLeaderBack puts the leader behind the others.
 * Stopping does not reset the count, so a later start goes on from the same picture.
 */
#include "toolkit/actions/loop_image_action.h"

#include "toolkit/objects/create_factory.h"

namespace {

constexpr float THRESHOLD_TOLERANCE = 0.5f;

Vec2 DirectionOf(LoopImageAction::EType type) {
  // The rows must stay in the order of EType, whose value is the index. Default has no direction.
  constexpr Vec2 DIRECTIONS[] = {{0, 0}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  return DIRECTIONS[static_cast<int>(type)];
}

}  // namespace

void LoopImageAction::Describe(Fields& fields) {
  fields.Optional("_type", _type);
  fields.Optional("_loopTime", _loopTime);
  fields.Optional("_loopImages", _loopImages);
  fields.Optional("_imageNames", _imageNames);
  fields.Optional("_position", _position);
  fields.Optional("_sortingOrder", _sortingOrder);
  fields.Optional("_loopTimeScale", _loopTimeScale);
  fields.Optional("_addChangedYPos", _addChangedYPos);
  fields.Operation("StartAction", &LoopImageAction::StartAction);
  fields.Operation("LoopStop", &LoopImageAction::LoopStop);
  fields.Operation("LoopPause", &LoopImageAction::LoopPause);
  fields.Operation("LoopReStart", &LoopImageAction::LoopReStart);
}

void LoopImageAction::CreateLoopImage(EType type, float loopTime, std::vector<Ref<Node>> loopImages, Vec2 position,
                                      int sortingOrder) {
  // The typed empty list selects the other overload. It also clears earlier names, which would
  // make the routine replace the pictures given here.
  CreateLoopImage(type, loopTime, std::vector<std::string>(), position, sortingOrder);
  _loopImages = std::move(loopImages);
}

void LoopImageAction::CreateLoopImage(EType type, float loopTime, std::vector<std::string> imageNames, Vec2 position,
                                      int sortingOrder) {
  _type = type;
  _loopTime = loopTime;
  _imageNames = std::move(imageNames);
  _position = position;
  _sortingOrder = sortingOrder;
}

void LoopImageAction::StartAction() { RestartRoutine(&LoopImageAction::CoLoopImageAction); }

void LoopImageAction::LoopStop() { StopRoutine(&LoopImageAction::CoLoopImageAction); }

// CoFlip makes no tweens, so a pause acts on a strip and not on a flip.
void LoopImageAction::LoopPause() {
  for (const TweenHandle& tween : _currentTween) tween.Pause();
}

void LoopImageAction::LoopReStart() {
  for (const TweenHandle& tween : _currentTween) tween.Play();
}

void LoopImageAction::SetLoopSpeed(float timeScale, bool isGradual, float duration) {
  // Stored even when no step is running, because StartStep applies it to each new step.
  _loopTimeScale = timeScale;
  _speedChange.Kill();
  if (!IsStepRunning()) return;
  // The lambda holds its own copy of the handles, so the easing stays with the step that was
  // running at the call. If that step ends halfway from 1 to 3, the next one starts at 3 at once.
  const auto apply = [step = _currentTween](float scale) {
    for (const TweenHandle& tween : step) tween.SetTimeScale(scale);
  };
  if (isGradual) {
    _speedChange = Tweens::Value(this, _currentTween.front().TimeScale(), timeScale, duration, apply);
  } else {
    apply(timeScale);
  }
}

int LoopImageAction::CurrentImageIndex() const {
  // After 5 flips of 3 pictures the index is 5 % 3 = 2.
  return _loopImages.empty() ? 0 : _changedValue % static_cast<int>(_loopImages.size());
}

Routine LoopImageAction::CoLoopImageAction() {
  while (_loopTime == 0) co_await NextFrame();
  if (!_imageNames.empty()) MakeNamedImages();
  if (_loopImages.empty()) throw EngineError("an image loop needs pictures");
  if (_type == EType::Default) {
    co_await CoFlip();
  } else {
    co_await CoScroll();
  }
}

void LoopImageAction::MakeNamedImages() {
  _loopImages.clear();
  _currentTween.clear();
  for (const std::string& name : _imageNames) {
    _loopImages.push_back(
        CreateFactory::CreateObject(EObjectType::Sprite, EFolderRootType::Images, EFolderLeafType::Common, name,
                                    {.parent = GetNode(), .sortingOrder = _sortingOrder, .position = _position}));
  }
  const int count = static_cast<int>(_loopImages.size());
  // Place 0, the leader, stays at _position, and the others line up behind it against the
  // direction of travel. With 3 pictures and _changedValue 4 the leader is index 1, followed by 2
  // and 0; in a leftward strip of length 100 they stand 100 and 200 to its right. For a flip the
  // direction is zero, so all lie on one spot and the followers are hidden.
  for (int place = 1; place < count; ++place) {
    Node& follower = *_loopImages[(_changedValue + place) % count];
    follower.Translate(-DirectionOf(_type) * (MoveDistance() * place));
    follower.SetActive(_type != EType::Default);
  }
}

Routine LoopImageAction::CoFlip() {
  while (true) {
    co_await Wait(_loopTime);
    // Hiding must come before the count moves, since CurrentImage follows _changedValue.
    CurrentImage().SetActive(false);
    ++_changedValue;
    CurrentImage().SetActive(true);
  }
}

Routine LoopImageAction::CoScroll() {
  // A loop that was stopped takes up its last step again, whether or not that has ended.
  if (!IsStepRunning() && !IsLeaderOnThreshold()) StartStep();
  while (true) {
    while (IsStepRunning() || !IsLeaderOnThreshold()) co_await NextFrame();
    SendLeaderBack();
    StartStep();
  }
}

float LoopImageAction::MoveDistance() const {
  // The dot product picks the side along the scroll: a size of (200, 120) gives 200 sideways and
  // 120 up or down. Only the front picture is measured, so all of them need the same length.
  return glm::dot(_loopImages.front()->GetInChildren<Renderer>()->Bounds().Size(), glm::abs(DirectionOf(_type)));
}

Vec2 LoopImageAction::LeaderToThreshold() const {
  const Vec2 direction = DirectionOf(_type);
  const Vec2 threshold = _addChangedYPos + direction * (MoveDistance() / 2);
  // The product drops the axis across the scroll, to which _addChangedYPos was added as well. In a
  // leftward strip of length 100 with no offset the threshold is x = -50, so a leader at -49.8
  // yields (-0.2, 0).
  return (threshold - CurrentImage().Position()) * glm::abs(direction);
}

bool LoopImageAction::IsLeaderOnThreshold() const { return glm::length(LeaderToThreshold()) <= THRESHOLD_TOLERANCE; }

bool LoopImageAction::IsStepRunning() const { return std::ranges::any_of(_currentTween, &TweenHandle::IsAlive); }

void LoopImageAction::StartStep() {
  const Vec2 step = DirectionOf(_type) * MoveDistance();
  _currentTween.clear();
  for (const Ref<Node>& image : _loopImages) {
    _currentTween.push_back(Tween(image).Move(step, _loopTime).Relative());
    // The speed factor shortens the step: a _loopTime of 2 at factor 2 lasts 1 second.
    _currentTween.back().SetTimeScale(_loopTimeScale);
  }
}

void LoopImageAction::SendLeaderBack() {
  // Measured before anything moves, since the translations below would change the result.
  const Vec2 rounding = LeaderToThreshold();
  if (_type == EType::RightToLeftMove) {
    Log::Info("_moveDistance == {}", CurrentImage().X() + rounding.x);
    Log::Info("change value == {}", CurrentImage().X());
  }
  for (const Ref<Node>& image : _loopImages) image->Translate(rounding);  // so that it never adds up
  // With 3 pictures of length 100 moving left, the leader goes from -50 to 250, one length behind
  // the others at 50 and 150.
  CurrentImage().Translate(-DirectionOf(_type) * (MoveDistance() * _loopImages.size()));
  // Counted last, because CurrentImage must still mean the old leader in the lines above.
  ++_changedValue;
}
