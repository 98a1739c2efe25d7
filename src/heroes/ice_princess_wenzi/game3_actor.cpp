/*
 * Gives the beam its look for this game: its length follows the finger through the scale, and an
 * image loop started once runs under it. IceBeam decides when the hooks are called.
 */
#include "heroes/ice_princess_wenzi/game3_actor.h"

#include "core/util.h"
#include "toolkit/actions/loop_image_action.h"

namespace {

constexpr float GROW_TIME = 0.1f;

}  // namespace

void IcePrincessWenzi_Game3_Actor::OnStart() {
  // The base call comes first, as it sets _laiserParentTransform.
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
  // A growth tween of up to 0.1 seconds may still be running and would enlarge the beam again
  // after the reset.
  Tweens::Kill(_laiserParentTransform);
  _laiserParentTransform->SetScale(0);
  for (const Ref<Node>& sprite : _laiserParentTransform->Children()) {
    sprite->SetActive(false);
    Util::SetAlpha(sprite, 0);
  }
}
