/*
 * Turns finger input into the states of a beam: pressed inside the angle window it arms, while
 * held it calls OnHeld, and on release it disarms. Derived classes draw the beam in the hooks,
 * with TurnToTouch giving them the direction and length. The beam is the node's first child and
 * needs a Collider.
 */
#include "heroes/ice_princess_wenzi/ice_beam.h"

#include "core/sound_cues.h"
#include "core/touch.h"
#include "heroes/ice_princess_wenzi/figures.h"

using namespace IceFigures;

namespace {

constexpr std::string_view BLAST_SOUND = "eff_game1_iceblast";
constexpr float BEAM_ALPHA = 0.85f;
constexpr float FADE_TIME = 0.15f;

}  // namespace

void IceBeam::OnStart() { _laiserParentTransform = GetNode().Child(0); }

void IceBeam::OnUpdate() {
  if (Ui::IsPointerOverControl()) return;
  if (IsTouchLocked()) return _laiserParentTransform->SetScale(0);
  if (FingerWentDown()) {
    // Tests whether there is an angle, not its value: an angle of 0 is inside the window.
    if (!AngleInWindow()) return;
    Arm();
  } else if (isBeginTouched && FingerIsHeld()) {
    OnHeld();
  }
  if (isBeginTouched && Input::PointerWentUp()) Disarm();
}

std::optional<float> IceBeam::AngleInWindow() const {
  const float angle = AngleToTouch(GetNode()) - _design.aimOffset;
  // The limits themselves are outside. With an offset of 85 and limits -5 and 40, a raw 100 gives
  // 15, while 125 gives 40 and is refused.
  if (angle <= _design.minAngle || angle >= _design.maxAngle) return std::nullopt;
  return angle;
}

void IceBeam::Arm() {
  isBeginTouched = true;
  PlayEffect(_design.pressVoice, 1);
  GetNode().Get<SkeletonAnimation>()->Loop(EAnimation::LaiserPlay);
  FadeSprites(BEAM_ALPHA);
  OnArmed();
  // Switched on last, after OnArmed has set the beam's starting state.
  _laiserParentTransform->Get<Collider>()->SetEnabled(true);
}

void IceBeam::Disarm() {
  isBeginTouched = false;
  StopEffect(BLAST_SOUND);
  OnReleased();
  GetNode().Get<SkeletonAnimation>()->Loop(EAnimation::Idle);
  _laiserParentTransform->Get<Collider>()->SetEnabled(false);
}

std::optional<float> IceBeam::TurnToTouch() {
  const std::optional<float> angle = AngleInWindow();
  if (!angle) return std::nullopt;
  PlayEffect(BLAST_SOUND, 1);
  _laiserParentTransform->SetRotation(*angle);
  // The scale that makes the beam reach the finger: with a width of 358.6, a distance of 717.2
  // gives 2.
  return glm::distance(GetNode().Position(), TouchPoint()) / _design.width;
}

void IceBeam::KeepCasting() {
  const Figure wenzi = GetNode().Get<SkeletonAnimation>();
  // Called while the finger is held, so the check keeps the clip from starting over each time.
  if (!wenzi->IsPlaying(EAnimation::LaiserPlay)) wenzi->Loop(EAnimation::LaiserPlay);
}

void IceBeam::FadeSprites(float alpha) {
  for (const Ref<Node>& sprite : _laiserParentTransform->Children()) Tween(sprite).Fade(alpha, FADE_TIME);
}
