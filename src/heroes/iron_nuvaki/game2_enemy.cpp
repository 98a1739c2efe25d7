/*
 * Walks a guard to and fro in an endless sequence and, if he is one that shoots, interrupts the
 * walk at random intervals to wind up and fire. _scaleX holds his facing and full width apart from
 * the node's own scale, so a squash is measured from it and undone to it. When the hero touches
 * him, walk and shooting give way to an attack.
 */
#include "heroes/iron_nuvaki/game2_enemy.h"

#include "core/layout.h"
#include "core/sound_cues.h"
#include "engine/physics/collider.h"
#include "heroes/shared/props.h"

namespace {

constexpr float MOVE_PADDING_WIDTH = 200;
constexpr Vec2 WIND_UP_SCALE{0.75f, 1.25f};
constexpr float SQUASH_TIME = 0.15f;
constexpr Vec2 MUZZLE{-50, -25};
constexpr float SHOT_RANGE = DESIGN_SIZE.x + 200;

}  // namespace

void IronNuvaki_Game2_Enemy::Describe(Fields& fields) {
  fields.Required("_moveDuringTime", _moveDuringTime);
  fields.Optional("_isLeft", _isLeft);
  fields.Optional("_isLaiser", _isLaiser);
  fields.Optional("_laiserParentTransform", _laiserParentTransform);
  fields.Optional("_laiserNum", _laiserNum);
}

void IronNuvaki_Game2_Enemy::OnStart() {
  _scaleX = GetNode().Scale().x;
  const float firstLeg = (_isLeft ? 1.0f : -1.0f) * (DESIGN_SIZE.x - MOVE_PADDING_WIDTH);
  const Sequence patrol(this);
  // Equal and opposite relative legs bring him back to his starting point, so the endless loop
  // does not drift; the two turns cancel out as well.
  for (const float leg : {firstLeg, -firstLeg}) {
    patrol.Append(Tween(this).MoveX(leg, _moveDuringTime).Relative()).Call([this] { Turn(); });
  }
  _moveActionSequence = patrol.Loops(FOREVER);
  if (_isLaiser) StartRoutine(&IronNuvaki_Game2_Enemy::CoLaiserFactory);
}

void IronNuvaki_Game2_Enemy::Turn() {
  _scaleX = -_scaleX;
  GetNode().SetScale({_scaleX, 1});
}

Routine IronNuvaki_Game2_Enemy::CoLaiserFactory() {
  for (;;) {
    co_await Wait(static_cast<float>(Random::Range(3, 5)));
    _moveActionSequence.Pause();
    Tween(this).Scale(WIND_UP_SCALE * Vec2(_scaleX, 1), SQUASH_TIME).With(Ease::Flash);
    Figure()->timeScale = 0;
    // The squash takes 0.15 s; he then holds it, frozen, for the other 0.2 s.
    co_await Wait(0.35f);

    Tween(this).Scale({_scaleX, 1}, SQUASH_TIME).With(Ease::Flash);
    Figure()->timeScale = 1;
    Fire();
    co_await Wait(_moveDuringTime * 0.1f);
    _moveActionSequence.Play();
  }
}

// The guard is still squashed, which shortens the shot's way.
void IronNuvaki_Game2_Enemy::Fire() {
  // The sign steers both muzzle and flight: positive sends the shot left, negative right. At a
  // squashed scale of 0.75 it starts 37.5 to the left instead of 50.
  const float facing = GetNode().Scale().x;
  PlayEffect("eff_game2_badshot");
  const Ref<Node> shot = MakeProp("CaptainSurri_EnemyLaiser" + std::to_string(_laiserNum), _laiserParentTransform,
                                  GetNode().Position() + MUZZLE * Vec2(facing, 1));
  Tween(shot).MoveX(-SHOT_RANGE * facing, _moveDuringTime * 0.75f).Relative().OnComplete(shot, [shot] {
    shot->Destroy();
  });
}

void IronNuvaki_Game2_Enemy::OnContactEnter(Collider& other) {
  if (!other.GetNode().HasTag(ETag::Actor)) return;
  _moveActionSequence.Pause();
  // Otherwise the shooting routine could wake during the attack and set the walk going again.
  StopRoutine(&IronNuvaki_Game2_Enemy::CoLaiserFactory);
  RestartRoutine(&IronNuvaki_Game2_Enemy::CoActorCrashAction);
}

Routine IronNuvaki_Game2_Enemy::CoActorCrashAction() {
  // A wind-up may have been cut short.
  Tweens::Kill(GetNode());
  GetNode().SetScale({_scaleX, 1});
  Figure()->timeScale = 1;

  Figure()->Play(EAnimation::Attack);
  Tween(this).PunchPosition({.offset = {0, 150}, .vibrato = 0}, 0.35f).With(Ease::OutBounce);
  co_await Wait(0.667f);

  _moveActionSequence.Play();
  Figure()->Loop(EAnimation::Idle);
  // A new routine begins with its random wait, so he does not fire straight after the attack.
  if (_isLaiser) StartRoutine(&IronNuvaki_Game2_Enemy::CoLaiserFactory);
}
