/*
 * Runs the storm scene from entrance to hand-over. Wenzi walks in while touch is locked, and then
 * an endless thunder routine starts and runs beside the play. The two registered operations steer
 * it from outside: the step callback raises _currentStepWaitforSecond, which the thunder routine
 * reads afresh before each wait, and the completion callback stops the thunder, celebrates and
 * passes on to the next game.
 */
#include "heroes/ice_princess_wenzi/game2.h"

#include "heroes/ice_princess_wenzi/figures.h"

using namespace IceFigures;

namespace {

constexpr Reminder REMINDER{"narr_iceprincesswenzi_game2_02"};
constexpr float WENZI_X = 181;
constexpr float WALK_TIME = 1.875f;

constexpr std::array THUNDER_SOUNDS{"eff_game2_bigthunder", "eff_game2_smallthunder"};
constexpr std::array THUNDER_CLIPS{1, 2};
constexpr float MIN_THUNDER_WAIT = 2.5f;
constexpr float MAX_THUNDER_WAIT = 3;
// Must stay below MIN_THUNDER_WAIT, or the wait between thunders could reach zero or less.
constexpr float MAX_THUNDER_HURRY = 2;
constexpr int CALM_SEA_CLIP = 2;

}  // namespace

void IcePrincessWenzi_Game2::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_wenziAnimation", _wenziAnimation);
  fields.Required("_fullParticleSkeletonAnimation", _fullParticleSkeletonAnimation);
  fields.Required("_breakMonsterGameObj", _breakMonsterGameObj);
  fields.Required("_thunderParentTransform", _thunderParentTransform);
  fields.Required("_seaSkeletonAnimation", _seaSkeletonAnimation);
  fields.Operation("CompleteStepCallBack", &IcePrincessWenzi_Game2::CompleteStepCallBack);
  fields.Operation("ComplteGameCallBack", &IcePrincessWenzi_Game2::ComplteGameCallBack);
}

void IcePrincessWenzi_Game2::OnStart() {
  PlayMusic("music_6");
  _soundController->PlayEffectLoopWithInterval("eff_game2_ocean", 0, 0);
  StartRoutine(&IcePrincessWenzi_Game2::CoGameLoop);
}

void IcePrincessWenzi_Game2::OnUpdate() {
  if (TouchBegan()) REMINDER.Postpone(_soundController);
}

Routine IcePrincessWenzi_Game2::CoGameLoop() {
  LockTouch();
  HideCelebration(_fullParticleSkeletonAnimation);
  co_await Wait(ENTRANCE_DELAY);

  PlayNarration("narr_iceprincesswenzi_game2_01");
  REMINDER.Start(_soundController);
  co_await CoWalkIn(_wenziAnimation, WENZI_X, WALK_TIME);
  UnlockTouch();
  StartRoutine(&IcePrincessWenzi_Game2::CoThunderAction);
}

Routine IcePrincessWenzi_Game2::CoThunderAction() {
  // The children are listed once, before the loop, so a thunder node added later is not picked.
  const std::vector<Ref<Node>> thunders = _thunderParentTransform->Children();
  for (;;) {
    PlayEffect(Random::Pick(THUNDER_SOUNDS));
    const Figure thunder = Random::Pick(thunders)->Get<SkeletonAnimation>();
    thunder->Play(Random::Pick(THUNDER_CLIPS));
    // With no stage over the wait is 2.5 to 3 seconds; after two it is 0.5 to 1.
    co_await Wait(Random::Range(MIN_THUNDER_WAIT, MAX_THUNDER_WAIT) - _currentStepWaitforSecond);
  }
}

void IcePrincessWenzi_Game2::CompleteStepCallBack() {
  // Goes 0, 1, 2 and stays there: a third call finds 2 < 2 false and changes nothing.
  if (_currentStepWaitforSecond < MAX_THUNDER_HURRY) ++_currentStepWaitforSecond;
}

void IcePrincessWenzi_Game2::ComplteGameCallBack() { StartRoutine(&IcePrincessWenzi_Game2::CoCompleteGame); }

Routine IcePrincessWenzi_Game2::CoCompleteGame() {
  StartRoutine(&IcePrincessWenzi_Game2::CoEndNarration);
  for (const Figure& sea : _seaSkeletonAnimation) sea->Loop(CALM_SEA_CLIP);
  // The thunder loop has no exit of its own, so it has to be stopped here.
  StopRoutine(&IcePrincessWenzi_Game2::CoThunderAction);
  ShowCelebration(_fullParticleSkeletonAnimation);
  _wenziAnimation->Loop(EAnimation::Happy);
  co_await Wait(2);
  HandOver(_breakMonsterGameObj);
}

Routine IcePrincessWenzi_Game2::CoEndNarration() {
  PlayEffect("eff_gaem2_end");
  // Runs beside CoCompleteGame, whose wait of 2 seconds leaves time for this second sound before
  // the hand-over.
  co_await Wait(1);
  PlayEffect("eff_wenzi_joy01");
}
