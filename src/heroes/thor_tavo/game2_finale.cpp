// ThorTavo_Game2 from the full gauge to its end.

#include "heroes/shared/game_speed.h"
#include "heroes/thor_tavo/game2.h"
#include "heroes/thor_tavo/hole_monster.h"
#include "heroes/thor_tavo/thunder.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

// Follows the order of the children of _cloudParentTransform. THUNDER, being 3, is also the number
// of clouds before it.
enum ECloudChild { Left, Right, Middle, THUNDER };

constexpr float ABOVE_THE_SCREEN = DESIGN_SIZE.y + 200;
constexpr float HOVER_Y = DESIGN_SIZE.y - 378;

constexpr float LEFT_CLOUD_X = 522;
constexpr float RIGHT_CLOUD_X = 756;
constexpr float MIDDLE_CLOUD_Y = 635;
constexpr float CLOUD_ARRIVAL_TIME = 3;
constexpr float CLOUD_SHRINK_PER_TAP = 0.025f;
constexpr int TAPS_PER_CHARGE = 2;

constexpr float SCARED_HEIGHT = 90;
constexpr float TREMBLE_WIDTH = 1.25f;
constexpr float TREMBLE_TIME = 0.075f;
constexpr float STARTLED_RISE = 40;

constexpr float SLOW_MOTION = 0.15f;
constexpr float CLOSE_UP = 1.15f;

}  // namespace

// Called once by JudgeLevel, as the level becomes Final. A swing may still be under way;
// CoHammerShot sees the new level and leaves this lock alone.
void ThorTavo_Game2::BeginFinale() {
  _soundController->StopAllEffectLoopWithInterval();
  PlayEffect("eff_game2_interlude");
  LockTouch();
  StopRoutine(&ThorTavo_Game2::CoMonsterFactory);  // at once: a latecomer would share a hole with a scared one
  _cloudParentTransform->SetActive(true);
  StartRoutine(&ThorTavo_Game2::CoFinalStepInitailize);
}

Routine ThorTavo_Game2::CoFinalStepInitailize() {
  // Longer than a whole swing of 0.267 seconds, so CoHammerShot has put Tavo back in his idle
  // place before the tweens below move him.
  co_await Wait(0.3f);

  GetNode().Get<GameGauge>()->GaugeDestroy(true);
  _tavoSkeletonAnimation->Reset();
  Tween(Tavo()).ScaleY(0.9f, 0.25f);
  Tween(Tavo()).MoveY(-10, 0.25f).Relative();
  co_await Wait(0.75f);

  Tween(Tavo()).ScaleY(1.1f, 0.25f);
  Tween(Tavo()).MoveY(ABOVE_THE_SCREEN, 0.5f).With(Ease::OutBack);
  co_await Wait(0.5f);

  for (const Ref<Node>& hole : _holeParentTransform->Children())
    StartRoutine(CoMonsterScaredAction(MakeOccupant(hole)));
  // Takes 5 seconds, while the wait and the clouds' arrival take 5.5, so he is hovering before the
  // first tap is invited.
  Tween(_flytavoSkeletonAnimation).MoveY(HOVER_Y, 5);
  co_await Wait(2.5f);

  co_await CoCloudMoveAction();
  InviteCloudTap();
}

Routine ThorTavo_Game2::CoMonsterScaredAction(Ref<Node> monsterTransform) {
  co_await monsterTransform->Get<ThorTavo_HoleMonster>()->Hop(SCARED_HEIGHT);
  // Never ends by itself. The targets are absolute, 1.25 and -1.25 in turn, so the trembling does
  // not drift, and it changes only x, which leaves CoLastBlow free to move the monsters in y.
  for (float x = TREMBLE_WIDTH;; x = -x) {
    Tween(monsterTransform).MoveX(x, TREMBLE_TIME);
    co_await Wait(TREMBLE_TIME);
  }
}

Routine ThorTavo_Game2::CoCloudMoveAction() {
  Tween(_cloudParentTransform->Child(Left)).MoveX(LEFT_CLOUD_X, CLOUD_ARRIVAL_TIME);
  Tween(_cloudParentTransform->Child(Right)).MoveX(RIGHT_CLOUD_X, CLOUD_ARRIVAL_TIME);
  Tween(_cloudParentTransform->Child(Middle)).MoveY(MIDDLE_CLOUD_Y, CLOUD_ARRIVAL_TIME);
  co_await Wait(CLOUD_ARRIVAL_TIME);
}

void ThorTavo_Game2::InviteCloudTap() {
  UnlockTouch();
  _cloudGuide->SetActive(true);
}

void ThorTavo_Game2::CloudTapped() {
  // A tap during CoCloudAction must not count, or the number of taps would run ahead of the clips.
  if (IsTouchLocked()) return;
  PlayEffect("eff_game1_thunder1");
  PlayEffect("narr_thortavo_game1_03~04");
  ++_cloudTouchCount;
  StartRoutine(&ThorTavo_Game2::CoCloudAction);
}

Routine ThorTavo_Game2::CoCloudAction() {
  LockTouch();
  _cloudGuide->SetActive(false);
  // One is 2, so taps 1 to 6 give 2, 3, 3, 4, 4 and 5: One, Two, Two, Three, Three and HammerShot.
  // The sixth tap thus leads to the last blow.
  const int step = static_cast<int>(ETavoTwoStepAnimation::One) + _cloudTouchCount / TAPS_PER_CHARGE;
  _currentFlyTavoAnimation = static_cast<ETavoTwoStepAnimation>(step);

  std::vector<Ref<Node>> clouds = _cloudParentTransform->Children();
  // Cuts the thunder off this local list, so that only the three clouds shrink and take part in
  // PlayThunder.
  clouds.resize(THUNDER);
  // Relative, so the taps add up: after six, each cloud's scale is 0.15 smaller.
  for (const Ref<Node>& cloud : clouds) Tween(cloud).Scale(-CLOUD_SHRINK_PER_TAP, 0.25f).Relative();
  PlayThunder(clouds, _cloudParentTransform->Child(THUNDER)->Get<SkeletonAnimation>(), /*isStrong=*/true);

  if (_currentFlyTavoAnimation == ETavoTwoStepAnimation::HammerShot) {
    // The sixth tap still shows the Three clip first; CoLastBlow plays HammerShot itself.
    _flytavoSkeletonAnimation->Play(ETavoTwoStepAnimation::Three);
    co_await Wait(1.25f);
    co_await CoLastBlow();
  } else {
    _flytavoSkeletonAnimation->Play(step);
    co_await Wait(1);
    // Rests in the clip one below the one just played: Idle after the first tap, One after the
    // second and third, Two after the fourth and fifth.
    _flytavoSkeletonAnimation->Loop(step - 1);
    InviteCloudTap();
  }
}

// Touch is still locked from the sixth tap and stays so to the end. The monsters are collected
// once, at the start, and the same list serves to lift them, strike them and let them sink.
Routine ThorTavo_Game2::CoLastBlow() {
  const auto monsters = _holeParentTransform->GetAllInChildren<ThorTavo_HoleMonster>();
  PlayEffect("eff_game2_thorend");
  for (const auto& monster : monsters) Tween(monster).MoveY(STARTLED_RISE, 0.25f).Relative();
  for (const Ref<Node>& child : _cloudParentTransform->Children()) Tween(child).Scale(0, 0.5f).With(Ease::InBack);
  _flytavoSkeletonAnimation->Play(ETavoTwoStepAnimation::HammerShot);
  co_await Wait(0.15f);

  // Slow motion and close-up belong together: both are undone below, before Tavo's happy loop
  // starts.
  SetGameSpeed(SLOW_MOTION);
  Tween(this).Scale(CLOSE_UP, 0.2f);
  co_await Wait(0.2f);

  Tween(this).ShakePosition({.strength = {30, 30}}, 2.25f);
  for (const auto& monster : monsters) monster->LookStruck();
  co_await Wait(0.3f);

  // An absolute height, so it takes back both the startled rise and whatever height they had
  // before it.
  for (const auto& monster : monsters) Tween(monster).MoveY(0, 1);
  GetNode().SetScale(1);
  SetGameSpeed(1);
  _flytavoSkeletonAnimation->Loop(ETavoTwoStepAnimation::Happy);
  _fullParticle->StartAction(DESIGN_CENTER);
  co_await Wait(3);
  EndGame();
}
