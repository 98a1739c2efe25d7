/*
 * Runs one endless routine that shows the picture and then alternates a motion with a rest. The
 * node is made at the first Show, unless scene data gave one, and is kept for later starts. The
 * settings are read again in each round, so a change takes hold without a restart, except for the
 * image name, which matters only while there is no node.
 */
#include "toolkit/actions/hint_image_action.h"

#include "toolkit/objects/create_factory.h"

namespace {

constexpr float FADE_TIME = 0.5f;

}  // namespace

void HintImageAction::Describe(Fields& fields) {
  fields.Optional("_imageName", settings.imageName);
  fields.Optional("_type", settings.type);
  fields.Optional("_position", settings.position);
  fields.Optional("_time", settings.time);
  fields.Optional("_waitTime", settings.waitTime);
  fields.Optional("_isFade", settings.isFade);
  fields.Optional("_jumpHeight", settings.jumpHeight);
  fields.Optional("_movePos", settings.movePos);
  fields.Optional("_isFillOrigin", settings.isFillOrigin);
  fields.Optional("_hintObject", _hintObject);
  fields.Operation("StartAction", &HintImageAction::StartAction);
  fields.Operation("StopAction", &HintImageAction::StopAction);
}

// Replaces all the settings at once, including those from scene data, and returns the component so
// that StartAction can be chained.
HintImageAction& HintImageAction::CreateHint(Settings hint) {
  settings = std::move(hint);
  return *this;
}

void HintImageAction::StartAction() { RestartRoutine(&HintImageAction::CoHintAction); }

void HintImageAction::StopAction() {
  // The routine has to end before the tweens are killed, or its next round would start a new
  // motion.
  StopRoutine(&HintImageAction::CoHintAction);
  if (!_hintObject) return;
  Tweens::Kill(_hintObject);
  _fade.Kill();
  if (settings.isFade) {
    // A faded hint stays active at alpha 0; it is not switched off afterwards.
    _fade = Tween(_hintObject).Fade(0, FADE_TIME);
  } else {
    _hintObject->SetActive(false);
  }
}

Routine HintImageAction::CoHintAction() {
  Show();
  while (true) {
    co_await CoStartMotion();
    // A move has already used one time on its way out. With time 1 and waitTime 0.5 it goes out
    // until 1, is back at 2 and starts again at 2.5, while the other motions repeat every 1.5.
    co_await Wait(settings.time + settings.waitTime);
  }
}

void HintImageAction::Show() {
  if (!_hintObject) {
    _hintObject = CreateFactory::CreateObject(EObjectType::Image, EFolderRootType::Images, EFolderLeafType::Common,
                                              settings.imageName, {.parent = GetNode()});
  }
  Log::Info("_position == y{}", settings.position.y);
  // A motion left from an earlier start would pull the picture away from the home set below.
  Tweens::Kill(_hintObject);
  _fade.Kill();
  _hintObject->SetPosition(settings.position);
  _hintObject->SetActive(true);
  if (settings.isFade) {
    // This replaces the whole colour, so a tint set earlier is lost.
    _hintObject->Get<Renderer>()->color = WHITE.WithAlpha(0);
    _fade = Tween(_hintObject).Fade(1, FADE_TIME);
  }
}

Routine HintImageAction::CoStartMotion() {
  const float time = settings.time;
  if (settings.type == EType::JumpAction) {
    // The jump ends where it began, so the picture hops in place.
    Tween(_hintObject).Jump(settings.position, settings.jumpHeight, 1, time);
  } else if (settings.type == EType::MoveAction) {
    Tween(_hintObject).Move(settings.movePos, time);
    co_await Wait(time);
    Tween(_hintObject).Move(settings.position, time);
  } else if (settings.type == EType::RotateAction) {
    Tween(_hintObject).Rotate(-360, time, RotateMode::LocalAxisAdd);  // clockwise, as arrow_turn points
  } else {
    const Ref<Image> image = _hintObject->Get<Image>();
    image->fillMethod =
        settings.type == EType::VerticalFillMethodAction ? FillMethod::Vertical : FillMethod::Horizontal;
    image->fillReversed = settings.isFillOrigin != 0;
    // Each round empties the picture first, so the fill is seen again from the start.
    image->SetFillAmount(0);
    Tween(image).Fill(1, time);
  }
}
