// HulkBlimo_Game2 from the end of the run: the push against the bulldozer.

#include "heroes/hulk_blimo/game2.h"
#include "heroes/hulk_blimo/runner.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

enum class ETavoAnimation { Push = 1, Pushed, Flee };
enum class EWenziAnimation { Worry = 1, Cheer, Freed };

constexpr float FILL_RATE = 0.15f;
constexpr float POWER = 125;
constexpr float LIMIT_DISTANCE = 170;
// Blimo may gain 170 units from the centre but lose 255, so the child has more room to recover
// than to advance.
constexpr float FRONT_BOUND = DESIGN_CENTER.x + LIMIT_DISTANCE;
constexpr float REAR_BOUND = DESIGN_CENTER.x - 1.5f * LIMIT_DISTANCE;

}  // namespace

void HulkBlimo_Game2::BeginFight() {
  // Without the runner a tap no longer makes him jump. His node and figure stay, and Blimo() still
  // reaches them.
  Blimo().Get<HulkBlimo>()->Destroy();
  PrepareContest(GetNode().Get<GameGauge>()->MakeAndInGaugeImageReturn(), FILL_RATE, 1);
  _currentGameLevel = EGameLevel::Fight;
  // JudgeLevel locked touch near the end of the run, and Judge returns at once under the lock, so
  // the unlock has to come before the call.
  UnlockTouch();
  Judge();
}

void HulkBlimo_Game2::TapCallBack() {
  if (_currentGameLevel == EGameLevel::Fight) PushContest::TapCallBack();
}

void HulkBlimo_Game2::Judge() {
  // The lock also closes the contest: once CoCompleteGame has taken it, a further call changes
  // neither sounds nor sides.
  if (IsTouchLocked()) return;
  if (_isInputSuccess) {
    _soundController->StopAllEffectLoopWithInterval();
    PlayEffect("eff_game2_hit1", 2);
  } else {
    _soundController->PlayEffectLoopWithInterval("eff_game2_hit2", 0, 0);
  }
  PushContest::Judge();
}

// With taps a little further apart than the push lasts, the two sides take turns at every tap: the
// voices are lines, so that each is heard to its end before it is said again.
void HulkBlimo_Game2::OnPushBegan() {
  SoundManager& sound = SoundManager::Instance();
  // Cuts off the effects of the side that was winning before the new side's are heard.
  sound.StopAllEffect();
  PlayLine("eff_wenzi_joy01");
  sound.PlayLineByKey(EAudioType::Narration, "narr_hulkblimo_game2_07");
  SkeletalAnimation::SetToSetupPoseAndAnimation(_blimoSkeletonAnimation, EGiantAnimation::Push);
  _tavoSkeletonAnimation->Loop(ETavoAnimation::Pushed);
  _wenziSkeletonAnimation->Loop(EWenziAnimation::Cheer);
}

void HulkBlimo_Game2::OnBackBegan() {
  SoundManager::Instance().StopAllEffect();
  for (const char* key :
       {"narr_hulkblimo_game2_09", "narr_hulkblimo_game2_08", "narr_hulkblimo_game2_12", "eff_wenzi_worry1"}) {
    PlayLine(key);
  }
  SkeletalAnimation::SetToSetupPoseAndAnimation(_blimoSkeletonAnimation, EGiantAnimation::Pushed);
  _tavoSkeletonAnimation->Loop(ETavoAnimation::Push);
  _wenziSkeletonAnimation->Loop(EWenziAnimation::Worry);
}

void HulkBlimo_Game2::MoveForward() {
  // The bound is tested before the step, so he can pass it by one frame's move, about 2 units at
  // 60 frames a second. Only the forward way is then closed, and MoveBack still works.
  if (Blimo().X() < FRONT_BOUND) MovePair(POWER);
}

void HulkBlimo_Game2::MoveBack() {
  if (Blimo().X() > REAR_BOUND) MovePair(-POWER);
}

void HulkBlimo_Game2::MovePair(float speed) {
  // Both take the same step, so the gap between them stays as it was and testing Blimo's x is
  // enough for the pair.
  for (Node* figure : {&Blimo(), &Tavo()}) figure->Translate({speed * Time::Delta(), 0});
}

void HulkBlimo_Game2::OnContestWon() { StartRoutine(CoCompleteGame()); }

Routine HulkBlimo_Game2::CoCompleteGame() {
  // Comes first, so that Judge is silent while the ending plays.
  LockTouch();
  StartRoutine(&HulkBlimo_Game2::CoEndNarration);
  PlayEffect("eff_wenzi_joy02");
  PlayEffect("eff_game2_hulkblimoend");
  GetNode().Get<GameGauge>()->GaugeDestroy(true);
  SkeletalAnimation::SetToSetupPoseAndAnimation(_blimoSkeletonAnimation, EGiantAnimation::Win, 5);
  _tavoSkeletonAnimation->Loop(ETavoAnimation::Flee);
  _wenziSkeletonAnimation->Loop(EWenziAnimation::Cheer);
  _wenziSkeletonAnimation->Play(EWenziAnimation::Freed, 1);
  Blimo().Child(0)->SetActive(false);  // his dust
  co_await Wait(0.25f);

  Tavo().Child(0)->SetActive(true);
  // Mirrors him to face the way he flees. His x scale is set to -1 outright, and his height is
  // kept.
  Tavo().SetScale({-1, Tavo().Scale().y});
  co_await Wait(0.75f);

  // He sets off 1 s into the ending and is past the right edge at 2.5 s. The wait below runs 2 s
  // beyond that, to EndGame at 4.5 s.
  Tween(Tavo()).MoveX(DESIGN_SIZE.x + 300, 1.5f);
  co_await Wait(3.5f);
  EndGame();
}

// Tavo's line must outlast his escape and end before the iris (2.5 to 4.5 s): both are tweens.
Routine HulkBlimo_Game2::CoEndNarration() {
  co_await NextFrame();
  co_await Narrate("narr_hulkblimo_game2_10");
  Tweens::KillAll();
  PlayNarration("narr_hulkblimo_game2_11");
}
