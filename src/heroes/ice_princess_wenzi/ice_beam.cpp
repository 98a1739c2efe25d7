#include "heroes/ice_princess_wenzi/ice_beam.h"

#include "core/sound_cues.h"
#include "core/touch.h"
#include "heroes/ice_princess_wenzi/figures.h"
#include "toolkit/actions/loop_image_action.h"

using namespace IceFigures;

namespace {

constexpr std::string_view BLAST_SOUND = "eff_game1_iceblast";
constexpr float BEAM_ALPHA = 0.85f;
constexpr float FADE_TIME = 0.15f;
constexpr float GROW_TIME = 0.1f;

}  // namespace

void IceBeam::OnStart() { _laiserParentTransform = GetNode().Child(0); }

void IceBeam::OnUpdate() {
  if (Ui::IsPointerOverControl()) return;
  if (IsTouchLocked()) return _laiserParentTransform->SetScale(0);
  if (Input::PointerWentDown()) {
    if (!AngleInWindow()) return;
    Arm();
  } else if (isBeginTouched && Input::PointerIsHeld()) {
    OnHeld();
  }
  if (isBeginTouched && Input::PointerWentUp()) Disarm();
}

std::optional<float> IceBeam::AngleInWindow() const {
  const float angle = AngleToTouch(GetNode()) - _design.aimOffset;
  if (angle <= _design.minAngle || angle >= _design.maxAngle) return std::nullopt;
  return angle;
}

void IceBeam::Arm() {
  isBeginTouched = true;
  PlayEffect(_design.pressVoice, 1);
  GetNode().Get<SkeletonAnimation>()->Loop(EAnimation::LaiserPlay);
  FadeSprites(BEAM_ALPHA);
  OnArmed();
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
  return glm::distance(GetNode().Position(), TouchPoint()) / _design.width;
}

void IceBeam::KeepCasting() {
  const Figure wenzi = GetNode().Get<SkeletonAnimation>();
  if (!wenzi->IsPlaying(EAnimation::LaiserPlay)) wenzi->Loop(EAnimation::LaiserPlay);
}

void IceBeam::FadeSprites(float alpha) {
  for (const Ref<Node>& sprite : _laiserParentTransform->Children()) Tween(sprite).Fade(alpha, FADE_TIME);
}

// Against the fires

void IcePrincessWenzi_Game1_Actor::OnArmed() {
  _laiserParentTransform->Get<LoopImageAction>()->StartAction();
  OnHeld();
}

void IcePrincessWenzi_Game1_Actor::OnHeld() {
  const std::optional<float> scale = TurnToTouch();
  if (!scale) return;
  KeepCasting();
  _laiserParentTransform->SetScale(*scale);
}

void IcePrincessWenzi_Game1_Actor::OnReleased() {
  _laiserParentTransform->Get<LoopImageAction>()->LoopStop();
  FadeSprites(0);
  _laiserParentTransform->SetScale(0);
}

// Against the giant

void IcePrincessWenzi_Game3_Actor::OnStart() {
  IceBeam::OnStart();
  _laiserParentTransform->Get<LoopImageAction>()->StartAction();
}

void IcePrincessWenzi_Game3_Actor::OnArmed() {
  Tweens::Kill(_laiserParentTransform);
  _laiserParentTransform->SetScale(0);
}

void IcePrincessWenzi_Game3_Actor::OnHeld() {
  KeepCasting();
  if (const std::optional<float> scale = TurnToTouch()) Tween(_laiserParentTransform).Scale(*scale, GROW_TIME);
}

// The image loop goes on, and shows the pictures again.
void IcePrincessWenzi_Game3_Actor::OnReleased() {
  Tweens::Kill(_laiserParentTransform);
  _laiserParentTransform->SetScale(0);
  for (const Ref<Node>& sprite : _laiserParentTransform->Children()) {
    sprite->SetActive(false);
    Util::SetAlpha(sprite, 0);
  }
}
