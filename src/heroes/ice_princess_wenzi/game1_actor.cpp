/*
 * Plays the looping beam image while armed and fits its scale to the finger on each hold.
 */
#include "heroes/ice_princess_wenzi/game1_actor.h"

#include "toolkit/actions/loop_image_action.h"

void IcePrincessWenzi_Game1_Actor::OnArmed() {
  _laiserParentTransform->Get<LoopImageAction>()->StartAction();
  OnHeld();
}

void IcePrincessWenzi_Game1_Actor::OnHeld() {
  const std::optional<float> scale = TurnToTouch();
  // Without a scale the beam keeps its last size and KeepCasting is skipped.
  if (!scale) return;
  KeepCasting();
  _laiserParentTransform->SetScale(*scale);
}

void IcePrincessWenzi_Game1_Actor::OnReleased() {
  _laiserParentTransform->Get<LoopImageAction>()->LoopStop();
  FadeSprites(0);
  _laiserParentTransform->SetScale(0);
}
