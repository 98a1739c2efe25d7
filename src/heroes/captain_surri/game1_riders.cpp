/*
 * Reacts to shots on the ring and reports them through the static state of CaptainSurri_Game1. An
 * enemy marks the shot as a success, counts the hit, is thrown off and then frees its slot. A
 * super item only leaves its node and a flag, which the game's OnUpdate picks up to start the
 * sweep.
 */
#include "heroes/captain_surri/game1_riders.h"

#include "heroes/captain_surri/game1.h"
#include "heroes/captain_surri/game1_touch_collect_area.h"

namespace {

using Game = CaptainSurri_Game1;

constexpr Vec2 HIT_THROW{425, -350};
constexpr float THROW_POWER = 300;
constexpr float SPIN_TIME = 0.35f;
constexpr float VANISH_TIME = 0.2f;

bool IsShot(const Collider& other) { return other.GetNode().HasTag(ETag::Untagged); }

}  // namespace

void CaptainSurri_Game1_Enemy::OnContactEnter(Collider& other) {
  if (!IsShot(other)) return;
  other.GetNode().SetName(Game::ATTACK_SUCCESS);
  Tween(CaptainSurri_TouchCollectArea::touchCollectAreaTransform)
      .PunchScale({.offset = {0.3f, 0.3f}, .vibrato = 0}, 0.2f);
  // Off at once, so that a rider can't be counted twice.
  GetNode().Get<BoxCollider>()->SetEnabled(false);
  if (Game::isHintGuide == Game::NoHitYet) Game::isHintGuide = Game::FirstHitLanded;
  Game::CountHits(1, 0.25f);
  StartRoutine(&CaptainSurri_Game1_Enemy::CoDeadAction);
}

Routine CaptainSurri_Game1_Enemy::CoDeadAction() {
  PlayEffect("eff_success");
  PlayNarration("narr_captainsurri_game1_06");
  ThrowOff(HIT_THROW, 0.75f);
  CaptainSurri_TouchCollectArea::touchCollectAreaTransform->Get<Particles>()->StartAction({0, 0});
  co_await Wait(0.5f);
  // Comes 0.5 s into a 0.75 s throw, so the slot is free before ThrowOff switches the node off.
  Game::isExist.FreeNamed(GetNode().Name());
}

void CaptainSurri_Game1_Enemy::ThrowOff(Vec2 offset, float seconds) {
  Node& rider = GetNode();
  // Takes the rider off its path, which would fight the jump.
  Tweens::Kill(rider);
  Tween(rider).Jump(rider.Position() + offset, THROW_POWER, 1, seconds).With(Ease::Flash).OnComplete(this, [this] {
    // The spin loops forever, so it has to be killed here.
    Tweens::Kill(GetNode());
    GetNode().SetActive(false);
  });
  Tween(rider).Rotate(-360, SPIN_TIME, RotateMode::LocalAxisAdd).With(Ease::Linear).Loops(FOREVER);
  // Shrinks it in the last 0.2 s: in a 0.75 s throw this starts at 0.55 s. The throw must not be
  // shorter than 0.2 s.
  Tween(rider).Scale(0, VANISH_TIME).Delay(seconds - VANISH_TIME);
  rider.Get<SkeletonAnimation>()->order = TOP_SORTING_ORDER;
  rider.Get<SkeletonAnimation>()->Play(EAnimation::Dead);
}

void CaptainSurri_SuperItem::OnContactEnter(Collider& other) {
  if (!IsShot(other)) return;
  GetNode().Get<BoxCollider>()->SetEnabled(false);
  Game::superItemTransform = GetNode();
  Game::isSuperItemGet = true;
}
