/*
 * Runs the bridge scene in three stages, held in _currentGameKind, with CoGameLoop started anew
 * for each. First, touches fire webs, and the moths raise the static EnemyCatchedCnt until
 * OnUpdate sees enough of them and starts the rescue. Then taps on Nuvaki raise the anchor of his
 * hinge until he hangs high enough. Last, he is cut loose from physics, jumps to the bridge, and
 * the game ends. Touch is locked during the intro, the grabbing of the rope and the ending.
 */
#include "heroes/spider_wenzi/game1.h"

#include "engine/physics/joints.h"
#include "heroes/shared/touch_rules.h"
#include "heroes/spider_wenzi/web_shot.h"
#include "toolkit/gesture/user_input_gesture_action.h"

namespace {

constexpr Reminder REMINDER{"narr_spiderwenzi_game1_02"};
constexpr float LOWEST_TARGET = 150;

constexpr Vec2 SECOND_PEEK{1050, 585};
constexpr float PEEK_SCALE = 0.7f;
constexpr Vec2 DROP_START{639, 818};
constexpr float LANDING_Y = DESIGN_SIZE.y - 142;

constexpr float WIDE_ASPECT = 1.777385f;
constexpr float WIDE_ROPE_ANCHOR = 136;
constexpr float GRAB_FORCE = 12.5f;
constexpr float GRAB_LIFT = 15;

constexpr float FREE_JUMP_DISTANCE = 100;
constexpr float FREE_JUMP_POWER = 100;
constexpr float FREE_JUMP_TIME = 0.667f;
constexpr float BRIDGE_Y = 575;
constexpr Vec2 STARS_OFFSET{0, -25};
constexpr Vec2 HEARTS_OFFSET{110, 90};

}  // namespace

void SpiderWenzi_Game1::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_wenziSkeletonAnimation", _wenziSkeletonAnimation);
  fields.Required("_nuvakiSkeletonAnimation", _nuvakiSkeletonAnimation);
  fields.Required("_spiderParentTransform", _spiderParentTransform);
  fields.Required("_successParticle", _successParticle);
  fields.Required("_heartParticle", _heartParticle);
  fields.Required("_rope", _rope);
  fields.Optional("_spiderMakePos", _spiderMakePos);
}

void SpiderWenzi_Game1::OnStart() {
  LiftAboveBanner({Nuvaki()});
  // The joint holds him to this anchor, so it has to rise with him, or physics would draw him back
  // down.
  Nuvaki().Get<HingeJoint>()->connectedAnchor.y += BannerHeight();
  _soundController->PlayBGMByKey("music_3");
  _soundController->PlayEffectLoopWithInterval("eff_game1_river", 0, 0);
  // The count is static and outlives the scene, so a new round must not begin with the catches of
  // an earlier one.
  EnemyCatchedCnt = 0;
  StartRoutine(&SpiderWenzi_Game1::CoGameLoop);
}

void SpiderWenzi_Game1::OnUpdate() {
  if (IsTouchLocked()) return;
  if (Input::PointerWentDown()) {
    if (!TouchBegan()) return;
    if (_currentGameKind == EGameKind::SpiderNetShotGame) Aim(TouchPoint());
    ShowTapParticle();
  }
  // The count stays at its goal all through the rope stage, when touch is unlocked again. The
  // exchange runs only once the goal is met and gives false just the first time, so the rescue
  // can't start twice.
  if (EnemyCatchedCnt >= COMPLETE_CATCHED_COUNT && !std::exchange(_isRescueStarted, true)) {
    LockTouch();
    StartRoutine(CoCompleteCatchedGame());
  }
}

Routine SpiderWenzi_Game1::CoGameLoop() {
  // RopeAction starts this routine from inside the tap gesture's callback. The frame's delay means
  // that CoFreeNuvaki does not destroy the gesture while it is still calling.
  co_await NextFrame();
  switch (_currentGameKind) {
    case EGameKind::SpiderNetShotGame:
      FitRopeToScreen();
      LockTouch();
      StartRoutine(&SpiderWenzi_Game1::CoSpiderWenziMoveAction);
      break;
    case EGameKind::RopePullGame:
      StartRopePull();
      break;
    case EGameKind::CompleteGame:
      co_await CoFreeNuvaki();
      break;
  }
}

// The moths

void SpiderWenzi_Game1::FitRopeToScreen() {
  const float aspect = SCREEN_SIZE.x / SCREEN_SIZE.y;
  Log::Info("_______ camera aspect : {}", aspect);
  // Narrower screens get a lower anchor, in proportion to their aspect: at 4:3 it is 1.333 * 136 /
  // 1.777, about 102. Wider ones keep the anchor from the scene.
  if (aspect < WIDE_ASPECT) _rope->Get<HingeJoint>()->connectedAnchor = {0, aspect * WIDE_ROPE_ANCHOR / WIDE_ASPECT};
}

Routine SpiderWenzi_Game1::CoSpiderWenziMoveAction() {
  co_await Wait(2);
  StartRoutine(&SpiderWenzi_Game1::CoSurriMoveNarration);
  co_await CoPeek();

  Wenzi().SetPosition(SECOND_PEEK);
  Wenzi().SetScale(PEEK_SCALE);
  co_await CoPeek();

  Wenzi().SetPosition(DROP_START);
  Wenzi().SetScale(1);
  Wenzi().SetActive(true);
  _wenziSkeletonAnimation->Play(EWenziAnimation::Fly).Then(EWenziAnimation::SitDown).ThenLoop(EWenziAnimation::Idle);
  Tween(Wenzi()).MoveY(LANDING_Y, 1.333f);
  PlayEffect("eff_game1_landing");
  co_await Wait(2.333f);

  REMINDER.Start(_soundController);
  UnlockTouch();
}

// She shows herself for a moment, and is gone again.
Routine SpiderWenzi_Game1::CoPeek() {
  Wenzi().SetActive(true);
  // This small rise is not undone, so the caller has to place her again before she next appears.
  co_await Tween(Wenzi()).MoveY(10, 0.4f).Relative();
  Wenzi().SetActive(false);
  co_await Wait(0.5f);
}

Routine SpiderWenzi_Game1::CoSurriMoveNarration() {
  co_await NextFrame();
  co_await Narrate("narr_spiderwenzi_game1_01");
  PlayNarration("narr_captainsurri_game1_04");
}

void SpiderWenzi_Game1::Aim(Vec2 touchPos) {
  REMINDER.Postpone(_soundController);
  const float angle = AimAngle(_spiderMakePos, touchPos);
  // Touches too far to either side, or too low, fire nothing, though they have already put off the
  // reminder.
  if (std::abs(angle) > LIMIT_ANGLE || touchPos.y <= LOWEST_TARGET) return;
  PlayEffect("eff_wenzi_yap01~02", 1);
  PlayEffect("eff_game1_gun");
  SpiderShot(touchPos, angle);
}

void SpiderWenzi_Game1::SpiderShot(Vec2 touchPos, float angle) {
  _wenziSkeletonAnimation->Play(EWenziAnimation::SpiderShot).ThenLoop(EWenziAnimation::Idle);
  WebShot::Fire(GetNode().Get<ObjectPooling>(), _spiderParentTransform, _spiderMakePos, touchPos, angle);
}

// The rope

Routine SpiderWenzi_Game1::CoCompleteCatchedGame() {
  _soundController->StopAllEffectLoopWithInterval();
  StartRoutine(&SpiderWenzi_Game1::CoStartNarration);
  SwingRope(GRAB_FORCE);
  co_await _wenziSkeletonAnimation->Play(EWenziAnimation::Happy);

  _wenziSkeletonAnimation->Play(EWenziAnimation::CatchRope).ThenLoop(EWenziAnimation::PullRope);
  PlayNarration("narr_spiderwenzi_game1_03");
  co_await Wait(0.6f);

  const Ref<HingeJoint> knot = _rope->Get<HingeJoint>();
  const float height = knot->connectedAnchor.y;
  Tweens::Value(knot, height, height + GRAB_LIFT, 0.4f, [knot](float y) { knot->connectedAnchor.y = y; });
  co_await Wait(0.4f);

  _currentGameKind = EGameKind::RopePullGame;
  StartRoutine(&SpiderWenzi_Game1::CoGameLoop);
}

Routine SpiderWenzi_Game1::CoStartNarration() {
  co_await NextFrame();
  PlayEffect("eff_wenzi_joy01");
}

void SpiderWenzi_Game1::StartRopePull() {
  UnlockTouch();
  const Ref<UserInputGestureAction> taps = Nuvaki().Add<UserInputGestureAction>();
  taps->CreateInputGesture({.goalObject = Nuvaki(), .complete = {this, &SpiderWenzi_Game1::RopeAction}});
  // He needs many taps, so the gesture has to outlast the first; CoFreeNuvaki destroys it by name
  // later.
  taps->_isNotDestroy = true;
}

void SpiderWenzi_Game1::RopeAction() {
  // A tap may still arrive in the frame before the gesture is destroyed, and would start the
  // ending a second time.
  if (_currentGameKind != EGameKind::RopePullGame) return;
  PlayEffect("eff_success");
  PlayEffect("eff_wenzi_yap01~02", 1);
  PlayEffect("eff_nuvaki_cry_randSnd", 1);
  _successParticle->StartAction(Nuvaki().Position() + STARS_OFFSET);
  Nuvaki().Get<HingeJoint>()->connectedAnchor.y += NUVAKI_HEIGHT_UP;
  SwingRope(TOUCH_ADDFORCE);

  // This reads his node, which follows the anchor through the joint, and not the anchor itself, so
  // the taps needed are not simply the height divided by the step.
  if (Nuvaki().Y() < COMPLETE_PULL_HEIGHT) return;
  _currentGameKind = EGameKind::CompleteGame;
  StartRoutine(&SpiderWenzi_Game1::CoGameLoop);
}

// Sideways, away from the finger.
void SpiderWenzi_Game1::SwingRope(float force) {
  const Vec2 toFinger = TouchPoint() - Nuvaki().Position();
  // With the finger 10 to his right and 5 above, a force of 32.5 gives (-650, 227.5): a strong
  // push to the left and a weaker one up.
  _rope->Get<Rigidbody>()->AddRelativeForce(force * Vec2(-2 * toFinger.x, toFinger.y + 2));
}

Routine SpiderWenzi_Game1::CoFreeNuvaki() {
  _soundController->StopAllEffectLoopWithInterval();
  LockTouch();
  _rope->SetActive(false);
  Nuvaki().Get<UserInputGestureAction>()->Destroy();
  // The joint goes before the body that it acts on, and both before the tweens below, which must
  // have his position to themselves.
  Nuvaki().Get<HingeJoint>()->Destroy();
  Nuvaki().Get<Rigidbody>()->Destroy();
  PlayEffect("eff_turn");
  PlayEffect("eff_success");
  Tween(Nuvaki()).Rotate(-360, FREE_JUMP_TIME, RotateMode::FastBeyond360);
  Tween(Nuvaki()).Jump({Nuvaki().X() + FREE_JUMP_DISTANCE, BRIDGE_Y}, FREE_JUMP_POWER, 1, FREE_JUMP_TIME);
  _nuvakiSkeletonAnimation->Play(ENuvakiAnimation::UnWind).ThenLoop(ENuvakiAnimation::Happy);
  co_await Wait(FREE_JUMP_TIME);

  _heartParticle->StartAction(Nuvaki().Position() + HEARTS_OFFSET);
  _wenziSkeletonAnimation->Loop(EWenziAnimation::Happy);
  Nuvaki().Child(0)->SetActive(false);
  co_await Narrate("narr_game1_5");
  co_await PlayEffectAndWait("eff_nuvaki_joy04");

  EnemyCatchedCnt = 0;
  EndGame();
}
