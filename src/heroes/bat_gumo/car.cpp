/*
 * Runs the car on the road: a tap starts a hop or a dash, and a contact becomes a pick-up, a crash
 * or a smash. The movements are routines whose waits follow the lengths of the tweens they start.
 * _isJumped holds back new taps and also tells a landing from a crash, so whichever routine ends a
 * jump has to clear it. The boost is kept as the node's tag, set by a pick-up and removed by
 * BoostItemEndCallBack.
 */
#include "heroes/bat_gumo/car.h"

#include "core/constants.h"
#include "core/sound_cues.h"
#include "core/touch.h"
#include "toolkit/objects/skeletal_animation.h"

namespace {

constexpr float JUMP_HEIGHT = 350;
constexpr float TAP_JUMP_POWER = 0.75f * JUMP_HEIGHT;
constexpr float POWER_JUMP_POWER = 1.125f * JUMP_HEIGHT;
constexpr float CLOSING_HOP_POWER = 0.075f * JUMP_HEIGHT;
constexpr float JUMP_TILT = 30;
constexpr float TILT_TIME = 0.075f;
constexpr float DASH_DISTANCE = 350;

constexpr int BLINK_COUNT = 3;
constexpr int SMASH_CLIP = 1;
constexpr int SMASH_TRACK = 1;
constexpr float BOOSTED_SMASH_SPEED = 1.5f;

Routine CoSmash(Ref<Node> obstacle, float speed) {
  const Playback smash = obstacle->Get<SkeletonAnimation>()->Play(SMASH_CLIP, SMASH_TRACK);
  smash->timeScale = speed;
  // The obstacle stays visible until its smash clip has played out.
  co_await smash;
  obstacle->SetActive(false);
}

}  // namespace

void BatManCar::Describe(Fields& fields) {
  fields.Required("_obstacleEvent", _obstacleEvent);
  fields.Required("_boostItemEvent", _boostItemEvent);
  fields.Required("_successParticle", _successParticle);
  fields.Required("_successBoostParticle", _successBoostParticle);
  fields.Required("_stickerParentTransform", _stickerParentTransform);
  fields.Operation("BoostItemEndCallBack", &BatManCar::BoostItemEndCallBack);
}

bool BatManCar::IsBoosted() const { return GetNode().HasTag(ETag::BoostItem); }

void BatManCar::BoostItemEndCallBack() {
  GetNode().SetScale(CARSKELETON_SCALE);
  // IsBoosted reads this tag, so from here on obstacles can crash the car again and a tap is a
  // hop.
  GetNode().SetTag(ETag::Untagged);
  Skeleton()->Loop(EGumoCarAnimation::Run);
}

// The car is shown first as the sticker game drives off, and its run begins only when it comes back on.
void BatManCar::OnEnable() {
  _isJumped = true;
  // Restarted, so that enabling the car again begins a fresh two seconds.
  RestartRoutine(&BatManCar::CoWaitAndJumpPossible);
}

Routine BatManCar::CoWaitAndJumpPossible() {
  co_await Wait(2);
  _isJumped = false;
}

// Jumps

void BatManCar::OnUpdate() {
  if (TouchBegan() && !_isJumped) StartRoutine(&BatManCar::CoJumpAction);
}

Routine BatManCar::CoJumpAction() {
  // Clears tweens left from an earlier move. One may have been cut off in mid-squash, so the scale
  // is eased back below.
  Tweens::Kill(GetNode());
  ShowTrail(false);
  Tween(this).Scale(CARSKELETON_SCALE, 0.5f);
  // Set before the first wait, so that another touch cannot start a second jump over this one.
  _isJumped = true;
  if (IsBoosted()) {
    co_await CoDash();
  } else {
    co_await CoHop();
  }
  _isJumped = false;
}

Routine BatManCar::CoHop() {
  PlayEffect("eff_jump");
  SkeletalAnimation::SetToSetupPoseAndAnimation(Skeleton(), EGumoCarAnimation::Run);
  Tween(this).Rotate(JUMP_TILT, TILT_TIME);
  Tween(this).Jump({75, 0}, TAP_JUMP_POWER, 1, 0.45f).Relative();
  // The three waits, 0.225, 0.15 and 0.075, add up to the jump's 0.45 seconds, with the car level
  // again as it lands. The closing hop then takes 0.21.
  co_await Wait(0.225f);
  ShowTrail(true);
  co_await Wait(0.15f);
  Tween(this).Rotate(0, TILT_TIME);
  co_await Wait(TILT_TIME);
  Tween(this).Jump({-25, 0}, CLOSING_HOP_POWER, 1, 0.21f).Relative();
  co_await Wait(0.21f);
}

Routine BatManCar::CoDash() {
  PlayEffect("eff_game2_poweraccel");
  ShowTrail(true);
  Tween(this).Scale(CARSKELETON_SCALE * Vec2(0.88f, 1.12f), 0.1f);
  co_await Wait(0.1f);
  Tween(this).Scale(CARSKELETON_SCALE * Vec2(1.12f, 0.88f), 0.1f);
  // Out to x = 304 + 350 = 654, then back home below. The whole dash takes 0.1 + 0.4 + 0.8 = 1.3
  // seconds, during which taps are ignored.
  Tween(this).MoveX(FIRST_CAR_POS.x + DASH_DISTANCE, 0.4f).With(Ease::OutQuart);
  co_await Wait(0.4f);
  Tweens::Kill(GetNode());
  Tween(this).Scale(CARSKELETON_SCALE, 0.8f);
  Tween(this).MoveX(FIRST_CAR_POS.x, 0.8f);
  co_await Wait(0.8f);
}

// The bounce off a smashed obstacle, which takes the car home.
Routine BatManCar::CoPowerJumpAction() {
  // The stopped routine never reaches the line that clears _isJumped, so this one clears it at its
  // own end.
  StopRoutine(&BatManCar::CoJumpAction);
  Tweens::Kill(GetNode());
  GetNode().SetRotation(0);
  // Aimed at a fixed place, not relative, because the bounce can begin anywhere along a hop. It
  // lands 25 past home after 0.65 + 0.15 seconds, and the small hop takes back the 25.
  Tween(this).Jump(FIRST_CAR_POS + Vec2(25, 0), POWER_JUMP_POWER, 1, 0.8f);
  Tween(this).Rotate(JUMP_TILT, TILT_TIME);
  co_await Wait(0.65f);
  Tween(this).Rotate(0, TILT_TIME);
  co_await Wait(0.15f);
  Tween(this).Jump(FIRST_CAR_POS, CLOSING_HOP_POWER, 1, 0.2f);
  co_await Wait(0.2f);
  _isJumped = false;
}

// Contacts

void BatManCar::OnContactEnter(Collider& collider) {
  Node& other = collider.GetNode();
  const Ref<BoxCollider> box = other.Get<BoxCollider>();
  // Things without a box collider, including those already met, are ignored.
  if (!box) return;
  box->Destroy();  // each thing counts once

  if (other.HasTag(ETag::BoostItem)) {
    Tween(this).PunchScale({{0.15f, 0.15f}, 0, 0}, 0.5f).With(Ease::Flash);
    other.SetActive(false);
    Skeleton()->Loop(EGumoCarAnimation::Boost);
    // Tagged before the routine below starts, so the pick-up itself takes the boosted branch
    // there.
    GetNode().SetTag(ETag::BoostItem);
    _boostItemEvent.Raise();
  } else if (other.HasTag(ETag::Obstacle) && !_isJumped && !IsBoosted()) {
    // Knocks the car back to x = 244; CoCrash brings it home after the blinking.
    Tween(this).Jump(FIRST_CAR_POS + Vec2(-60, 0), 45, 1, 0.175f);
    Skeleton()->Play(EGumoCarAnimation::Cry).ThenLoop(EGumoCarAnimation::Run);
  }
  StartRoutine(CoAnimationAndDestroyObstacle(other));
}

Routine BatManCar::CoAnimationAndDestroyObstacle(Ref<Node> other) {
  // Tested first, so a boosted car smashes even while touches are locked or it is on the ground.
  if (IsBoosted()) {
    PlayNarration("narr_batgumo_game2_1_03");
    PlayEffect("eff_game2_power");
    _successBoostParticle->StartAction(GetNode().Position() + Vec2(200, 0));
    // A boost item was already hidden on contact and has no smash to play.
    if (!other->HasTag(ETag::BoostItem)) co_await CoSmash(other, BOOSTED_SMASH_SPEED);
  } else if (IsTouchLocked()) {
    co_return;
  } else if (!_isJumped) {
    co_await CoCrash(other);
  } else {
    PlayEffect("eff_game2_bomb");
    _successParticle->StartAction(GetNode().Position() + Vec2(0, -100));
    // Not awaited: the car bounces away while the obstacle breaks.
    RestartRoutine(&BatManCar::CoPowerJumpAction);
    co_await CoSmash(other, 1);
  }
}

Routine BatManCar::CoCrash(Ref<Node> obstacle) {
  PlayNarration("narr_batgumo_game2_1_02");
  PlayEffect("eff_fail");
  _obstacleEvent.Raise();
  SkeletalAnimation::Fade(obstacle->Get<SkeletonAnimation>(), 0, 0.5f);
  co_await Wait(0.75f);

  Skeleton()->Reset();
  // Runs beside the car's own blinking, so that the stickers flicker along with it.
  StartRoutine(&BatManCar::CoStickerBlinkAction);
  co_await Wait(GetNode().Get<SkeletalAnimation>()->BlinkAction(BLINK_COUNT));

  Tween(this).MoveX(FIRST_CAR_POS.x, 0.25f);
  Skeleton()->Queue(EGumoCarAnimation::Run, /*loop=*/true);
}

Routine BatManCar::CoStickerBlinkAction() {
  for (int blink = 0; blink < BLINK_COUNT; ++blink) {
    for (const Ref<Node>& sticker : _stickerParentTransform->Children()) sticker->SetActive(false);
    // Hidden for one blink time and shown for two, so three blinks take nine. The children are
    // listed anew each time, and the last step leaves them shown.
    co_await Wait(SkeletalAnimation::DEFAULT_BLINK_TIME);
    for (const Ref<Node>& sticker : _stickerParentTransform->Children()) sticker->SetActive(true);
    co_await Wait(2 * SkeletalAnimation::DEFAULT_BLINK_TIME);
  }
}
