/*
 * Plays the fight with the goblin. Touches fire webs from Wenzi's left or right side, while
 * OnUpdate polls two flags, isBombFire and isCompleteGame, and clears each as it acts on it. The
 * first makes her flinch and locks touch for a moment; the second starts the ending, in which a
 * big web opens on the goblin, he shrinks to nothing and the game ends. The two routines share the
 * touch lock, so the ending has to stop the flinch.
 */
#include "heroes/spider_wenzi/game3.h"

#include "heroes/shared/props.h"
#include "heroes/shared/touch_rules.h"
#include "heroes/spider_wenzi/web_shot.h"
#include "toolkit/actions/object_action.h"

namespace {

constexpr float GOBLIN_Y = DESIGN_SIZE.y - 196;
constexpr float FLINCH_TIME = 0.833f;
constexpr float BIG_WEB_SCALE = 1.5f;
constexpr float SHRINK_TIME = 2.5f;

}  // namespace

void SpiderWenzi_Game3::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_wenziSkeletonAnimation", _wenziSkeletonAnimation);
  fields.Required("_goblinSkeletonAnimation", _goblinSkeletonAnimation);
  fields.Required("_successParticle", _successParticle);
  fields.Required("_spiderParentTransform", _spiderParentTransform);
}

void SpiderWenzi_Game3::OnStart() {
  // Both flags are reset before the first update, so that nothing left in them can set off a
  // flinch or the ending.
  isBombFire = EFireLocation::None;
  isCompleteGame = false;
  PlayMusic("music_6");
  StartRoutine(&SpiderWenzi_Game3::CoGameLoop);
}

void SpiderWenzi_Game3::OnUpdate() {
  if (TouchBegan()) {
    Aim(TouchPoint());
    ShowTapParticle();
  }
  if (isBombFire != EFireLocation::None) {
    // The exchange hands over the side and clears the flag in one step, so one hit gives one
    // flinch and not one on each frame.
    StartRoutine(&SpiderWenzi_Game3::CoCryWenziAction, std::exchange(isBombFire, EFireLocation::None));
  }
  if (std::exchange(isCompleteGame, false)) StartRoutine(&SpiderWenzi_Game3::CoCompleteGame);
  // Set again on each frame, because the bone moves with the goblin's animation and with his
  // shrinking.
  if (_bigSpider) _bigSpider->SetPosition(_goblinSkeletonAnimation->BonePosition("bl_face_1_1"));
}

Routine SpiderWenzi_Game3::CoGameLoop() {
  StartRoutine(&SpiderWenzi_Game3::CoStartNarration);
  co_await Wait(0.7f);
  _wenziSkeletonAnimation->GetNode().Get<ObjectAction>()->StartAction();
  co_await Wait(0.5f);

  PlayEffect("eff_turn");
  _wenziSkeletonAnimation->Play(EWenziAnimation::Fly).Then(EWenziAnimation::SitDown).ThenLoop(EWenziAnimation::Idle);
  co_await Wait(1.5f);

  _soundController->PlayNarrationByKey("narr_spiderwenzi_game2_2_01");
  PlayEffect("eff_game1_landing");
  Tween(_goblinSkeletonAnimation).MoveY(GOBLIN_Y, 3.25f).With(Ease::OutBack);
}

Routine SpiderWenzi_Game3::CoStartNarration() {
  co_await Wait(1);
  co_await PlayEffectAndWait("narr_spiderwenzi_game2_2_02");
  co_await PlayEffectAndWait("narr_spiderwenzi_game2_2_03");
  PlayEffect("narr_spiderwenzi_game2_2_04");
}

void SpiderWenzi_Game3::Aim(Vec2 touchPos) {
  const bool isLeft = touchPos.x < DESIGN_CENTER.x;
  const Vec2 addPos = isLeft ? LEFT_ADD_POS : RIGHT_ADD_POS;
  const float angle = AimAngle(_wenziSkeletonAnimation->GetNode().Position() + Vec2(addPos.x, 0), touchPos);
  // Here the touches within the limit are refused and the wider ones fire, the reverse of the test
  // in SpiderWenzi_Game1.
  if (std::abs(angle) <= LIMIT_ANGLE) return;

  PlayEffect("eff_game1_gun");
  PlayEffect("narr_spiderwenzi_game2_2_06", 1);
  _wenziSkeletonAnimation->Play(isLeft ? EWenziAnimation::LeftShot : EWenziAnimation::RightShot);
  SpiderShot(touchPos, angle, addPos);
}

void SpiderWenzi_Game3::SpiderShot(Vec2 touchPos, float angle, Vec2 addPos) {
  // Idle is queued behind the shot that Aim has just played, so this has to come after it.
  _wenziSkeletonAnimation->Queue(EWenziAnimation::Idle, /*loop=*/true);
  const Vec2 hand = _wenziSkeletonAnimation->GetNode().Position() + addPos;
  WebShot::Fire(GetNode().Get<ObjectPooling>(), _spiderParentTransform, hand, touchPos, angle);
}

Routine SpiderWenzi_Game3::CoCryWenziAction(EFireLocation side) {
  // A hit that comes while touch is locked does not start the animation over, but it still locks
  // and waits.
  if (!IsTouchLocked()) {
    const auto flinch = side == EFireLocation::Right ? EWenziAnimation::RightSurprise : EWenziAnimation::LeftSurprise;
    _wenziSkeletonAnimation->Play(flinch).ThenLoop(EWenziAnimation::Idle);
  }
  LockTouch();
  co_await Wait(FLINCH_TIME);
  UnlockTouch();
}

Routine SpiderWenzi_Game3::CoCompleteGame() {
  const Ref<Node> goblin = _goblinSkeletonAnimation->GetNode();
  _soundController->StopAllEffectLoopWithInterval();
  _soundController->PlayNarrationByKey("narr_spiderwenzi_game2_2_10");
  StopRoutine(&SpiderWenzi_Game3::CoCryWenziAction);  // it would lift the lock
  LockTouch();
  _bigSpider = MakeProp(EnumName(WebShot::ESpiderKind::Spider), goblin);
  WebShot::Open(*_bigSpider);
  _bigSpider->SetScale(0);
  Tween(_bigSpider).Scale(BIG_WEB_SCALE, 1).With(Ease::OutCirc);
  co_await Wait(1.333f);

  PlayEffect("eff_game2_2_descent");
  // On a track of its own, so that it plays over the idle loop instead of replacing it.
  _wenziSkeletonAnimation->Loop(EWenziAnimation::Happy, /*track=*/1);
  co_await Tween(goblin).Scale(0, SHRINK_TIME);

  _successParticle->StartAction(goblin->Position());
  co_await Wait(3);
  EndGame();
}
