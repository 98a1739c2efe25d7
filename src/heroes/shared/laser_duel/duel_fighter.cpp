/*
 * Supplies what both sides of the duel share: pooled shots moved by a tween, a hit flash and
 * effects placed on the fighter. Shots go back to their pool, while a flash is a fresh copy that
 * is destroyed after its last picture.
 */
#include "heroes/shared/laser_duel/duel_fighter.h"

#include "heroes/shared/props.h"
#include "toolkit/objects/object_pooling.h"

namespace {

constexpr float FLASH_SCALE = 0.5f;
constexpr float FLASH_FRAME_TIME = 0.1f;

}  // namespace

void DuelFighter::Describe(Fields& fields) {
  fields.Required("_laiserParentTransform", _laiserParentTransform);
  fields.Required("_laiserEffectParentTransform", _laiserEffectParentTransform);
}

Ref<Node> DuelFighter::LaunchShot(Vec2 offset, float scale, float toX, float seconds) {
  const Ref<ObjectPooling> pool = GetNode().Get<ObjectPooling>();
  const Ref<Node> shot = pool->GetObject(_laiserParentTransform);
  // A pooled shot can still have the rotation, scale and position of an earlier flight, so all
  // three are set anew.
  shot->SetRotation(0);
  shot->SetScale(scale);
  shot->SetPosition(GetNode().Position() + offset);
  Tween(shot).MoveX(toX, seconds).OnComplete(pool, [pool, shot] { pool->ReturnObject(shot); });
  return shot;
}

void DuelFighter::ShowFlash(Vec2 position) {
  const Ref<Node> flash = MakeProp("CaptainSurri_Laiser_Effect", _laiserEffectParentTransform, position);
  flash->SetScale(FLASH_SCALE);
  StartRoutine(CoLaiserEffect(flash));
}

Routine DuelFighter::CoLaiserEffect(Ref<Node> laiserEffect) {
  // Each child is one picture of the flash, shown alone for 0.1 seconds; five children make half a
  // second.
  for (const Ref<Node>& frame : laiserEffect->Children()) {
    frame->SetActive(true);
    co_await Wait(FLASH_FRAME_TIME);
    frame->SetActive(false);
  }
  laiserEffect->Destroy();
}

void DuelFighter::ShowEffect(Ref<SkeletonAnimation> effect) const {
  effect->GetNode().SetPosition(GetNode().Position());
  PlayOnce(effect);
}
