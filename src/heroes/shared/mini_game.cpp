/*
 * Gives mini-games their tap particle, in two versions that differ in how the touch point is
 * found; without a particle both do nothing.
 */
#include "heroes/shared/mini_game.h"

void MiniGame::Describe(Fields& fields) {
  fields.Required("_soundController", _soundController);
  fields.Optional("_clickParticle", _clickParticle);
}

void MiniGame::OnUpdate() {
  if (TouchBegan()) ShowTapParticle();
}

void MiniGame::ShowTapParticle() {
  if (_clickParticle) _clickParticle->StartAction(TouchPoint());
}

void MiniGame::ShowLiftedTapParticle() {
  if (_clickParticle) _clickParticle->StartAction(Util::GetInstance().GetTouchLocalPosition(this));
}
