/*
 * Runs the host side of the duel as a handful of routines. After a short opening, an endless
 * factory sends super items; the fever callback swaps that factory for a timer that drains the
 * gauge, and the timer starts it again once the gauge is empty. EndGameCallBack stops both and
 * hands over to the celebration, which ends the game. The gauge image is a static shared with the
 * enemy, whose hits fill the same bar that the timer here empties.
 */
#include "heroes/iron_nuvaki/game3.h"

#include "heroes/iron_nuvaki/game3_actor.h"
#include "heroes/iron_nuvaki/game3_enemy.h"
#include "heroes/shared/props.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

using EHeroAnimation = IronNuvaki_Game3_Actor::EAnimation;

constexpr float SUPER_ITEM_PADDING = 100;
constexpr float SUPER_ITEM_MARGIN = 150;
constexpr float FEVER_DRAIN = 0.2f;  // of the gauge, a second

constexpr Vec2 TAVO_CRASH_SITE{DESIGN_SIZE.x, -200};
constexpr float TAVO_FALL_SPEED = 250;
constexpr Vec2 ABOVE_SURRI{120, 633};
constexpr float LOOK_UP_HEIGHT = 280;

}  // namespace

void IronNuvaki_Game3::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_surriSkeletonAnimation", _surriSkeletonAnimation);
  fields.Required("_nuvakiSkeletonAnimation", _nuvakiSkeletonAnimation);
  fields.Required("_tavoSkeletonAnimation", _tavoSkeletonAnimation);
  fields.Required("_successParticle", _successParticle);
  fields.Required("_foregroundTransform", _foregroundTransform);
  fields.Required("_feverLoopBgParentTransform", _feverLoopBgParentTransform);
  fields.Required("_superItemParentTransform", _superItemParentTransform);
  fields.Required("_feverModeFinishActorEvent", _feverModeFinishActorEvent);
  fields.Required("_feverModeFinishEnemyEvent", _feverModeFinishEnemyEvent);
  fields.Operation("FeverModeCallBack", &IronNuvaki_Game3::FeverModeCallBack);
  fields.Operation("EndGameCallBack", &IronNuvaki_Game3::EndGameCallBack);
}

void IronNuvaki_Game3::OnStart() {
  PlayMusic("music_7");
  StartRoutine(&IronNuvaki_Game3::CoGameLoop);
}

Routine IronNuvaki_Game3::CoGameLoop() {
  LockTouch();
  // Made before the first wait, because the enemy's AddFever tweens this image and needs it in
  // place.
  feverGaugeBar = GetNode().Get<GameGauge>()->MakeAndInGaugeImageReturn();
  co_await Wait(1.5f);

  PlayNarration("narr_ironnuvaki_game3_01");
  UnlockTouch();
  PlayEffect("eff_game1_nuvakiappear");
  StartRoutine(&IronNuvaki_Game3::CoSuperItemFactory);
}

Routine IronNuvaki_Game3::CoSuperItemFactory() {
  for (;;) {
    co_await Wait(static_cast<float>(Random::Range(7, 9)));
    _soundController->PlayEffectLoopWithInterval("eff_game1_goldencoin", 0, 0);
    // Heights run from 150 up to the design height less 250, that is 100 of padding and 150 of
    // margin.
    const float y = Random::Range(SUPER_ITEM_MARGIN, DESIGN_SIZE.y - SUPER_ITEM_PADDING - SUPER_ITEM_MARGIN);
    const Ref<Node> item =
        MakeProp("IronNuvaki_Game3_SuperItem", _superItemParentTransform, {DESIGN_SIZE.x + SUPER_ITEM_PADDING, y});
    // The longest crossing is shorter than the 7 seconds the factory waits at the least, so
    // stopping all looped effects on arrival can't silence the next item's sound.
    Tween(item).MoveX(-SUPER_ITEM_MARGIN, static_cast<float>(Random::Range(4, 6))).OnComplete(this, [this, item] {
      _soundController->StopAllEffectLoopWithInterval();
      item->Destroy();
    });
  }
}

// The fever

void IronNuvaki_Game3::FeverModeCallBack() {
  for (const Ref<Node>& image : GetNode().Get<GameGauge>()->GetAllGauge()) {
    Tween(image).PunchScale({.offset = {0.25f, 0.25f}, .vibrato = 0}, 0.5f);
  }
  _surriSkeletonAnimation->Loop(ESurriAnimation::Surprised);
  _feverLoopBgParentTransform->Child(0)->SetActive(true);
  FeverLoop()->StartAction();
  // No new item is sent during the fever. One already on its way keeps its tween and still crosses
  // the screen.
  StopRoutine(&IronNuvaki_Game3::CoSuperItemFactory);
  StartRoutine(&IronNuvaki_Game3::CoFeverTimer);
}

// Drains by elapsed time, so a full gauge lasts about 5 seconds (1 / 0.2) at any frame rate. The
// body runs before the test, so at least one frame passes before the fever can end.
Routine IronNuvaki_Game3::CoFeverTimer() {
  do {
    co_await NextFrame();
    feverGaugeBar->SetFillAmount(feverGaugeBar->FillAmount() - FEVER_DRAIN * Time::Delta());
  } while (feverGaugeBar->FillAmount() > 0);

  HideFeverBackground();
  _feverModeFinishActorEvent.Raise();
  _feverModeFinishEnemyEvent.Raise();
  StartRoutine(&IronNuvaki_Game3::CoSuperItemFactory);
}

// Also called when the game ends, where the fever may or may not be on.
void IronNuvaki_Game3::HideFeverBackground() {
  FeverLoop()->LoopStop();
  SwitchOffChildren(_feverLoopBgParentTransform);
}

// The end

void IronNuvaki_Game3::EndGameCallBack() {
  LockTouch();
  SwitchOffChildren(_superItemParentTransform);
  StopRoutine(&IronNuvaki_Game3::CoSuperItemFactory);
  // If Tavo falls during the fever, a timer left running would raise the finish events and restart
  // the item factory, and the fighters' handlers would resume firing over the celebration.
  StopRoutine(&IronNuvaki_Game3::CoFeverTimer);
  HideFeverBackground();
  GetNode().Get<GameGauge>()->GaugeDestroy(true);
  StartRoutine(&IronNuvaki_Game3::CoCompleteGame);
}

Routine IronNuvaki_Game3::CoCompleteGame() {
  Node& hero = _nuvakiSkeletonAnimation->GetNode();
  Node& tavo = _tavoSkeletonAnimation->GetNode();
  Node& surri = _surriSkeletonAnimation->GetNode();

  PlayEffect("narr_hulkblimo_game2_10");
  PlayEffect("eff_game3_nuvakiend");
  _nuvakiSkeletonAnimation->Loop(EHeroAnimation::Happy);
  _tavoSkeletonAnimation->Loop(IronNuvaki_Game3_Enemy::EAnimation::Sturn);
  _surriSkeletonAnimation->Loop(ESurriAnimation::Happy);
  co_await Wait(0.5f);

  Tween(tavo).Rotate(-90, 1);
  // The duration follows his height, which keeps the speed even: from 500 he takes 500 / 250 = 2
  // seconds. The wait below is fixed, so a long fall overlaps the hero's leap.
  Tween(tavo).Jump(TAVO_CRASH_SITE, 50, 1, tavo.Y() / TAVO_FALL_SPEED);
  co_await Wait(1.5f);

  // His leap to Surri goes over the top of the screen, so the view follows him up and down again.
  Tween(_foregroundTransform).MoveY(-LOOK_UP_HEIGHT, 2).With(Ease::InOutSine).Loops(2, LoopType::Yoyo);
  _nuvakiSkeletonAnimation->Loop(EHeroAnimation::Fly);
  // The jump, the shrinking and the wait after them all last 3 seconds; change them together.
  Tween(hero).Jump(ABOVE_SURRI, 300, 1, 3).With(Ease::Flash);
  Tween(hero).Scale(0.8f, 3);
  co_await Wait(3);

  _successParticle->StartAction(surri.Position() + Vec2(75, 50));
  co_await Wait(1);

  // He takes hold of her, and away they go.
  Tween(hero).Move({25, -25}, 0.5f).Relative();
  _nuvakiSkeletonAnimation->Play(EHeroAnimation::Attack);
  co_await Wait(0.5f);
  // Freezes the pose of the grab, which then holds while both rise.
  _nuvakiSkeletonAnimation->timeScale = 0;
  co_await Wait(0.5f);
  // Both get the same distance and duration, or he would drift away from her.
  Tween(hero).MoveY(300, 0.25f).Relative();
  Tween(surri).MoveY(300, 0.25f).Relative();
  co_await Wait(0.25f);
  EndGame();
}
