/*
 * Drives Surri's side of a duel: steady fire, the super item's beam, being hit and cheering.
 * CoStartAction slides her in and starts CoSurriAttackAction, whose endless fire the other states
 * stop and later start again. OnContactEnter lets her tag and _isHitAction decide whether a
 * contact counts, then passes it to TakeSuperItem or HitDefault. CaptainSurri_Game3 calls
 * EnemyDeadAction after a defeat and EndGame after the last one.
 */
#include "heroes/captain_surri/game3_actor.h"

#include "core/constants.h"
#include "core/sound_cues.h"
#include "core/touch.h"
#include "heroes/captain_surri/game3_voices.h"
#include "toolkit/effects/particles.h"
#include "toolkit/objects/skeletal_animation.h"

namespace {

constexpr Vec2 START_POSITION{142, 360};
constexpr Vec2 ADD_LAIZER_POS{25, -50};
constexpr float SHOT_INTERVAL = 0.2f;
constexpr Vec2 FLASH_OFFSET{-50, 0};
constexpr int SHOT_BLINKS = 2;
constexpr int MISSILE_BLINKS = 4;

}  // namespace

void CaptainSurri_Game3_Actor::Describe(Fields& fields) {
  DuelActor::Describe(fields);
  fields.Required("_missileEffect", _missileEffect);
}

Routine CaptainSurri_Game3_Actor::CoStartAction() {
  co_await Wait(1.5f);
  co_await Tween(this).Move(START_POSITION, 1.5f).With(Ease::OutBack);
  StartRoutine(&CaptainSurri_Game3_Actor::CoSurriAttackAction);
}

Routine CaptainSurri_Game3_Actor::CoSurriAttackAction() {
  for (;;) {
    PlayEffect("narr_captainsurri_game2_05_01~02", 1);
    PlayEffect("eff_gmae3_gun");
    FireShot(ADD_LAIZER_POS);
    co_await Wait(SHOT_INTERVAL);
  }
}

void CaptainSurri_Game3_Actor::CeaseFire() {
  // Either routine may be running. A stopped CoSurriLaiserAction never reaches its own ending, so
  // the beam has to be retracted here; the tag is left to the caller.
  StopRoutine(&CaptainSurri_Game3_Actor::CoSurriLaiserAction);
  StopRoutine(&CaptainSurri_Game3_Actor::CoSurriAttackAction);
  RetractBeam();
  Drag()->StopProgressEvent();
}

void CaptainSurri_Game3_Actor::OnContactEnter(Collider& other) {
  if (_isHitAction) return;
  Node& thing = other.GetNode();
  const bool isShot = thing.HasTag(ETag::EnemyNormalLaiser);
  const bool isMissile = thing.HasTag(ETag::EnemyMissile);

  // The beam's shield swallows shots and missiles. The next line then turns away whatever state is
  // not Untagged, so under HitLaiser a projectile simply flies on.
  if (GetNode().HasTag(ETag::SuperItem) && (isShot || isMissile)) thing.SetActive(false);
  if (!GetNode().HasTag(ETag::Untagged)) return;

  if (thing.NameContains("SuperItem")) {
    TakeSuperItem(thing);
  } else if (isShot) {
    PlayNarration("narr_captainsurri_game3_03");
    ShowFlash(thing.Position() + FLASH_OFFSET);
    HitDefault(thing, SHOT_BLINKS);
  } else if (isMissile) {
    PlayEffect("eff_game2_explisions2");
    PlayEffect("narr_captainsurri_game3_03");
    PlayNarration(EnemyVoices::Of(thing.Name()).missileHit);
    ShowEffect(_missileEffect);
    HitDefault(thing, MISSILE_BLINKS);
  }
}

// The beam

void CaptainSurri_Game3_Actor::TakeSuperItem(Node& item) {
  PlayNarration("narr_captainsurri_game3_02");
  // Set before the beam routine starts, so that the 1.15 s of getting ready are shielded as well.
  // With the 2.25 s of the beam, the shield lasts 3.4 s unless CeaseFire cuts it short.
  GetNode().SetTag(ETag::SuperItem);
  StopRoutine(&CaptainSurri_Game3_Actor::CoSurriAttackAction);
  StartRoutine(&CaptainSurri_Game3_Actor::CoSurriLaiserAction);
  item.SetActive(false);
  GetNode().Get<Particles>()->StartAction({0, 0});
}

Routine CaptainSurri_Game3_Actor::CoSurriLaiserAction() {
  PlayEffect("eff_game3_powergun");
  PlayNarration("narr_captainsurri_game3_04");
  Figure()->Play(ESurriAnimation::LaiserReady).Then(ESurriAnimation::LaiserPlay);
  co_await Wait(1.15f);

  PlayNarration("narr_captainsurri_game3_05");
  ExtendBeam();
  co_await Wait(2.25f);

  Figure()->Loop(ESurriAnimation::Idle);
  StartRoutine(&CaptainSurri_Game3_Actor::CoSurriAttackAction);
  GetNode().SetTag(ETag::Untagged);
  RetractBeam();
}

// Being hit

void CaptainSurri_Game3_Actor::HitDefault(Node& projectile, int blinkCount) {
  _isHitAction = true;
  GetNode().SetTag(ETag::HitLaiser);
  StopRoutine(&CaptainSurri_Game3_Actor::CoSurriAttackAction);
  projectile.SetActive(false);
  StartRoutine(CoHitAction(blinkCount));
}

Routine CaptainSurri_Game3_Actor::CoHitAction(int blinkCount) {
  PlayEffect("eff_fail");
  Figure()->Play(ESurriAnimation::Hit);
  co_await Wait(1);

  const float blinkTime = GetNode().Get<SkeletalAnimation>()->BlinkAction(blinkCount);
  // The blinking is split so that she leaves the Hit pose halfway through. If it took 1 s, she
  // would idle 1.5 s after the hit and fire again after 2 s.
  co_await Wait(blinkTime / 2);
  // Read after the wait, because EndGame may come in the middle of a hit. CeaseFire does not stop
  // this routine, which would otherwise replace the Happy loop and, below, take up fire again.
  if (!_isGameEnd) Figure()->Loop(ESurriAnimation::Idle);
  co_await Wait(blinkTime / 2);

  GetNode().SetTag(ETag::Untagged);
  // A restart, since CoSurriHappyAction may have resumed the fire already and two loops would
  // double it.
  if (!_isGameEnd) RestartRoutine(&CaptainSurri_Game3_Actor::CoSurriAttackAction);
  _isHitAction = false;
}

// Winning

void CaptainSurri_Game3_Actor::EnemyDeadAction() {
  CeaseFire();
  StartRoutine(&CaptainSurri_Game3_Actor::CoSurriHappyAction);
}

Routine CaptainSurri_Game3_Actor::CoSurriHappyAction() {
  LockTouch();
  // Keeps contacts out for the 2.5 s of this routine, though touch returns after 1 s. The next
  // enemy is switched on at about the same moment: 1 s in CoEnemyDeadCallBack plus 1.5 s in
  // CoNextStep.
  GetNode().SetTag(ETag::HitLaiser);
  PlayEffect("eff_surri_ohyeah1");
  Figure()->Play(ESurriAnimation::Happy).ThenLoop(ESurriAnimation::Idle);
  co_await Wait(1);
  UnlockTouch();
  co_await Wait(1.5f);

  RestartRoutine(&CaptainSurri_Game3_Actor::CoSurriAttackAction);
  GetNode().SetTag(ETag::Untagged);
}

void CaptainSurri_Game3_Actor::EndGame() {
  _isGameEnd = true;
  for (const Ref<Node>& shot : _laiserParentTransform->Children()) shot->SetActive(false);
  CeaseFire();
  PlayEffect("eff_surri_joy_01");
  Figure()->Loop(ESurriAnimation::Happy);
}
