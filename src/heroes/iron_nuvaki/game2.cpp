/*
 * Plays the climb as a series of moves, each a routine, set off by the button, a battery, a guard
 * or a guard's shot. A move starts only while touch is unlocked, and BeginMove locks it before the
 * first wait, which keeps moves from overlapping. BeginMove also changes the floor count,
 * ScrollTower slides the tower to that count, and EndMove gives control back or, at the roof,
 * starts the finale. That order matters, since the scroll takes its target from the count. The
 * finale ends by handing over to the shooting game.
 */
#include "heroes/iron_nuvaki/game2.h"

#include "engine/physics/collider.h"
#include "heroes/iron_nuvaki/game2_actor.h"
#include "heroes/shared/props.h"
#include "heroes/shared/squash_and_leap.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

using EHeroAnimation = IronNuvaki_Game2_Actor::EAnimation;
constexpr int TAVO_TAUNT_ANIMATION = 2;
constexpr int SURRI_ANGRY_ANIMATION = 3;

constexpr int EXPLOSION_CHILD = 0;
constexpr int HIT_EFFECT_CHILD = 1;

constexpr Reminder REMINDER{"narr_ironnuvaki_game2_02"};
constexpr float FLOOR_TIME = 0.2f;
// Counted per floor, so a drop of two takes 1 s here against 0.4 s after a crash with a guard.
constexpr float SLOW_FLOOR_TIME = 0.5f;  // sinking after a shot

constexpr int SUPERITEM_FLOORS = 2;
constexpr float SUPERITEM_MOVE_TIME = 3.75f;
constexpr float SUPERITEM_MARGIN = 100;

constexpr SquashAndLeap TAVO_EXIT{.squashScale = 0.7f,
                                  .dip = -25,
                                  .squashTime = 0.15f,
                                  .holdTime = 0.7f,
                                  .stretchScale = 1,
                                  .leap = {0, 500},
                                  .leapTime = 0.25f,
                                  .waitAfter = 0.25f};
constexpr SquashAndLeap HERO_EXIT{.squashScale = 0.8f,
                                  .dip = -25,
                                  .squashTime = 0.15f,
                                  .holdTime = 0.7f,
                                  .stretchScale = 1.1f,
                                  .leap = {0, DESIGN_SIZE.y},
                                  .leapTime = 0.25f,
                                  .waitAfter = 0.55f};

TweenHandle Bounce(Node& node, float height, float seconds) {
  return Tween(node).PunchPosition({.offset = {0, height}, .vibrato = 0}, seconds);
}

}  // namespace

void IronNuvaki_Game2::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_nuvakiSkeletonAnimation", _nuvakiSkeletonAnimation);
  fields.Required("_tavoSkeletonAnimation", _tavoSkeletonAnimation);
  fields.Required("_surriSkeletonAnimation", _surriSkeletonAnimation);
  fields.Required("_buttonParentTransform", _buttonParentTransform);
  fields.Required("_backTransform", _backTransform);
  fields.Required("_enemyParentTransform", _enemyParentTransform);
  fields.Required("_superItemTransforms", _superItemTransforms);
  fields.Required("_shootingGame", _shootingGame);
  fields.Operation("ButtonDown", &IronNuvaki_Game2::ButtonDown);
  fields.Operation("ButtonUp", &IronNuvaki_Game2::ButtonUp);
  fields.Operation("ButtonUpFail", &IronNuvaki_Game2::ButtonUpFail);
  fields.Operation("ActorEnemyCrashCallBack", &IronNuvaki_Game2::ActorEnemyCrashCallBack);
  fields.Operation("ActorEnemyBulletCrashCallBack", &IronNuvaki_Game2::ActorEnemyBulletCrashCallBack);
  fields.Operation("SuperItemGetCallBack", &IronNuvaki_Game2::SuperItemGetCallBack);
}

void IronNuvaki_Game2::OnStart() {
  PlayMusic("music_6");
  StartRoutine(&IronNuvaki_Game2::CoGameLoop);
}

Routine IronNuvaki_Game2::CoGameLoop() {
  LockTouch();
  const Ref<GameGauge> gauge = GetNode().Get<GameGauge>();
  _gaugeBar = gauge->MakeAndInGaugeImageReturn();
  gauge->GetGaugeIcon()->Translate({0, 25});
  for (const Ref<Node>& item : _superItemTransforms) {
    Sequence(item)
        .Append(Tween(item).MoveX(SUPERITEM_MARGIN, SUPERITEM_MOVE_TIME))
        .Append(Tween(item).MoveX(DESIGN_SIZE.x - SUPERITEM_MARGIN, SUPERITEM_MOVE_TIME))
        .Loops(FOREVER);
  }
  co_await Wait(1.5f);

  StartRoutine(&IronNuvaki_Game2::CoStartNarration);
  PlayEffect("narr_ironnuvaki_game2_01");
  co_await Wait(1.25f);

  // A look up the whole tower, and down again.
  Tween(this).MoveY(-COMPLETE_HIT_COUNT * FLOOR_HEIGHT, 2).With(Ease::InQuad);
  // The look up shifts the whole game node by 21 * 240 = 5040 in 2 s, which leaves 1.5 s at the
  // roof. Later moves shift _backTransform instead, so this node has to be back at 0 before play
  // starts.
  co_await Wait(3.5f);
  PlayEffect("eff_game2_ironnuvakiopdown");
  Tween(this).MoveY(0, 1);
  co_await Wait(1);

  UnlockTouch();
  REMINDER.Start(_soundController);
}

Routine IronNuvaki_Game2::CoStartNarration() {
  co_await Wait(0.1f);
  PlayEffect("eff_game2_ironnuvakiop");
}

// Climbing

void IronNuvaki_Game2::ButtonDown() {
  REMINDER.Restart(_soundController);
  ShowButton(EButton::Down);
}

void IronNuvaki_Game2::ButtonUp() {
  // The lock also stands for a move in progress, so a release during one is dropped, not queued.
  if (!IsTouchLocked()) StartRoutine(&IronNuvaki_Game2::CoUpstairAction);
}

void IronNuvaki_Game2::ShowButton(EButton shown) {
  SwitchOffChildren(_buttonParentTransform);
  // The looks are picked by index, so the children must stand in the order of EButton.
  _buttonParentTransform->Child(static_cast<int>(shown))->SetActive(true);
}

Routine IronNuvaki_Game2::CoUpstairAction() {
  PlayEffect("eff_jump");
  PlayEffect("narr_ironnuvaki_game2_03", 1);
  BeginMove(1);
  _nuvakiSkeletonAnimation->Loop(EHeroAnimation::Fly);
  co_await ScrollTower(1, FLOOR_TIME);

  if (_currentFloor >= COMPLETE_HIT_COUNT) GetNode().Get<GameGauge>()->GaugeDestroy(true);
  EndMove();
}

void IronNuvaki_Game2::SuperItemGetCallBack() {
  if (!IsTouchLocked()) StartRoutine(&IronNuvaki_Game2::CoSuperItemGetCallBack);
}

Routine IronNuvaki_Game2::CoSuperItemGetCallBack() {
  constexpr float CROUCH_TIME = 0.15f;
  constexpr float CROUCH_DEPTH = 25;

  PlayEffect("eff_game2_1_speedup");
  BeginMove(SUPERITEM_FLOORS);
  _nuvakiSkeletonAnimation->Reset();
  Tween(Hero()).ScaleY(0.8f, CROUCH_TIME).With(Ease::Flash);
  Tween(Hero()).MoveY(-CROUCH_DEPTH, CROUCH_TIME).Relative();
  // Longer than the crouch tweens, so the dip of 25 is complete before the equal rise below
  // begins, and he ends at his old height.
  co_await Wait(CROUCH_TIME + 0.35f);

  PlayEffect("eff_nuvaki_joy02~03", 1);
  Tween(Hero()).ScaleY(1, CROUCH_TIME).With(Ease::Flash);
  Tween(Hero()).MoveY(CROUCH_DEPTH, CROUCH_TIME).Relative();
  _nuvakiSkeletonAnimation->Loop(EHeroAnimation::PowerFly);
  co_await ScrollTower(SUPERITEM_FLOORS, FLOOR_TIME);
  EndMove();
}

// Falling

void IronNuvaki_Game2::ActorEnemyCrashCallBack() {
  if (!IsTouchLocked()) StartRoutine(&IronNuvaki_Game2::CoActorEnemyCrashCallBack);
}

Routine IronNuvaki_Game2::CoActorEnemyCrashCallBack() {
  // Read before BeginMove, which changes the count it comes from. On floor 8 this is 8 % 3 = 2 and
  // he falls to 6; on floor 6 it is 0, so the scene plays but costs no floor.
  const int drop = FloorsAboveSafety();
  PlayEffect("narr_ironnuvaki_game2_07_01~02");
  PlayNarration("narr_ironnuvaki_game2_04");
  PlayEffect("eff_bomb");
  BeginMove(-drop);
  PlayOnce(Hero().Child(HIT_EFFECT_CHILD));
  co_await Wait(0.15f);

  PlayEffect("eff_game1_up");
  _nuvakiSkeletonAnimation->Loop(EHeroAnimation::Down);
  // Lasts as long as the scroll below, so he is at his flattest when the tower stops.
  Tween(Hero()).ScaleY(0.75f, static_cast<float>(drop) * FLOOR_TIME);
  co_await ScrollTower(-drop, FLOOR_TIME);

  _nuvakiSkeletonAnimation->Reset();
  Bounce(Hero(), 50, 0.2f).With(Ease::Flash);
  co_await Wait(0.2f);
  Bounce(Hero(), 20, 0.05f).With(Ease::Flash);
  co_await Wait(0.06f);

  PlayEffect("eff_game1_sticker");
  Tween(Hero()).ScaleY(1, 0.25f).With(Ease::OutBounce);
  // Neither this bounce nor the stretch above is waited for: control returns while he is still
  // settling.
  Bounce(Hero(), 75, 0.35f);
  EndMove();
}

void IronNuvaki_Game2::ActorEnemyBulletCrashCallBack() {
  if (!IsTouchLocked()) StartRoutine(&IronNuvaki_Game2::CoActorEnemyBulletCrashCallBack);
}

Routine IronNuvaki_Game2::CoActorEnemyBulletCrashCallBack() {
  const int drop = FloorsAboveSafety();
  PlayEffect("eff_bomb");
  PlayEffect("narr_ironnuvaki_game2_04");
  BeginMove(-drop);
  PlayOnce(Hero().Child(EXPLOSION_CHILD));
  co_await Wait(0.1f);

  _nuvakiSkeletonAnimation->Loop(EHeroAnimation::Down);
  co_await ScrollTower(-drop, SLOW_FLOOR_TIME);
  EndMove();
}

// What all moves share

void IronNuvaki_Game2::BeginMove(int floors) {
  LockTouch();
  // With the collider off, guards, shots and batteries that scroll past him during the move raise
  // no events.
  Hero().Get<Collider>()->SetEnabled(false);
  ShowButton(EButton::Up);
  // The count jumps to the end of the move at once; gauge and tower catch up by tween. A battery
  // adds two, so one taken on floor 20 would give 22, and the roof has to be tested with >= rather
  // than ==.
  _currentFloor += floors;
  Tween(_gaugeBar).Fill(static_cast<float>(_currentFloor) / COMPLETE_HIT_COUNT, 0.2f);
}

Wait IronNuvaki_Game2::ScrollTower(int floors, float secondsPerFloor) {
  const float seconds = static_cast<float>(std::abs(floors)) * secondsPerFloor;
  // The target is absolute and comes from the updated count; the floors passed in only set the
  // duration, so their sign does not matter here. After a fall from 8 to 6 the target is -6 * 240
  // = -1440, reached in 2 * 0.2 = 0.4 s.
  Tween(_backTransform).MoveY(-static_cast<float>(_currentFloor) * FLOOR_HEIGHT, seconds);
  return Wait(seconds);
}

void IronNuvaki_Game2::EndMove() {
  _nuvakiSkeletonAnimation->Loop(EHeroAnimation::Idle);
  // At the roof touch stays locked and the collider off, so no further move can start during the
  // finale.
  if (_currentFloor >= COMPLETE_HIT_COUNT) {
    StartRoutine(&IronNuvaki_Game2::CoCompleteGame);
  } else {
    UnlockTouch();
    Hero().Get<Collider>()->SetEnabled(true);
  }
}

// The roof

Routine IronNuvaki_Game2::CoCompleteGame() {
  SwitchOffChildren(_enemyParentTransform);
  for (const Ref<Node>& look : _buttonParentTransform->Children()) Tween(look).Fade(0, 0.5f);
  _soundController->StopAllEffectLoopWithInterval();
  // EndMove has just set Idle; this puts Fly in its place, starting from the setup pose.
  SkeletalAnimation::SetToSetupPoseAndAnimation(_nuvakiSkeletonAnimation, EHeroAnimation::Fly);
  PlayEffect("eff_game2_tavorunaway");
  co_await Wait(0.5f);

  PlayNarration("narr_ironnuvaki_game2_09");
  Tween(_tavoSkeletonAnimation).MoveX(-300, 1).Relative();
  co_await Wait(1);

  _tavoSkeletonAnimation->Play(TAVO_TAUNT_ANIMATION);
  _surriSkeletonAnimation->Loop(SURRI_ANGRY_ANIMATION);
  co_await Wait(0.667f);

  // The exits are awaited one after the other, so the hero leaps only once Tavo's exit is over,
  // and the shooting game takes over after both.
  co_await CoSquashAndLeap(_tavoSkeletonAnimation->GetNode(), TAVO_EXIT);
  co_await CoSquashAndLeap(Hero(), HERO_EXIT);
  HandOver(_shootingGame);
}
