/*
 * Runs the alien-shooting game from the opening to Surri's exit. A looping sequence sends riders
 * into numbered slots of the ring, while a tap opens the attack collider for a moment. Riders
 * answer contacts by changing static fields such as the gauge value and two flags, and OnUpdate
 * turns those into guide, sweep and stage changes. The static state has to be reset before the
 * game loop starts, and touch is locked during the opening, the sweep and the ending.
 */
#include "heroes/captain_surri/game1.h"

#include "engine/tween/path_tween.h"
#include "heroes/captain_surri/game1_riders.h"
#include "heroes/captain_surri/game1_touch_collect_area.h"
#include "heroes/captain_surri/scenery.h"
#include "heroes/shared/props.h"
#include "heroes/shared/squash_and_leap.h"
#include "toolkit/objects/object_pooling.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

using EStage = CaptainSurri_Game1::EStage;

// By stage: the gauge value that ends it, and the ring's speed in it.
struct StageRule {
  float endsAt, timeScale;
};
// A hit adds 1/30, so the stages end at about 6, 15 and 30 hits.
constexpr std::array<StageRule, 3> STAGES{{{0.2f, 1}, {0.5f, 1.35f}, {1, 1.7f}}};

constexpr Vec2 SURRI_POSITION{182, DESIGN_SIZE.y - 365};
constexpr int ENEMIES_PER_TAUNT = 3;
constexpr std::array TAUNTS{"narr_captainsurri_game1_05", "narr_captainsurri_game1_04"};

constexpr float ATTACK_WIND_UP = 0.24975f;
// The collider is on from about 0.25 s to 0.333 s after the tap.
constexpr float ATTACK_WINDOW = 0.08325f;

constexpr Vec2 SURRI_FROM_THE_RING{-586, 7};
constexpr int SWEEP_HITS = 4;
constexpr Vec2 SWEEP_THROW{125, -350};
constexpr float SWEEP_THROW_TIME = 1.15f;
constexpr float REFILL_TIME_SCALE = 4;

constexpr float FADE_TIME = 0.5f;
constexpr SquashAndLeap SURRI_EXIT{.squashScale = 0.85f,
                                   .dip = -50,
                                   .squashTime = 0.25f,
                                   .holdTime = 0.5f,
                                   .stretchScale = 1.1f,
                                   .leap = {0, 600},
                                   .leapTime = 0.2f,
                                   .waitAfter = 0.2f};

}  // namespace

void CaptainSurri_Game1::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_surriSkeletonAnimation", _surriSkeletonAnimation);
  fields.Required("_ringTransform", _ringTransform);
  fields.Required("_ringEntrance", _ringEntrance);
  fields.Required("_planetSkeletonAnimation", _planetSkeletonAnimation);
  fields.Required("_lightObj", _lightObj);
  fields.Required("_hintGuide", _hintGuide);
  fields.Required("_collectAreaButton", _collectAreaButton);
  fields.Required("_starParentTransform", _starParentTransform);
  fields.Operation("GuideProgress", &CaptainSurri_Game1::GuideProgress);
}

void CaptainSurri_Game1::CountHits(int hits, float fillTime) {
  // The value changes at once and only the picture lags, so CheckStage doesn't wait for the tween.
  currentHitCount += static_cast<float>(hits) / FILLAMOUNT_POWER;
  Tween(gaugeBar).Fill(currentHitCount, fillTime);
}

void CaptainSurri_Game1::OnStart() {
  PlayMusic("music_8");
  Initialized();
  StartRoutine(&CaptainSurri_Game1::CoGameLoop);
}

// Static fields outlive the component, so what an earlier round left has to go before the routines
// start.
void CaptainSurri_Game1::Initialized() {
  isExist.Clear();
  isSuperItem = false;
  currentHitCount = 0;
  isSuperItemGet = false;
  isHintGuide = NoHitYet;
  gaugeBar = {};
}

void CaptainSurri_Game1::OnUpdate() {
  if (Input::PointerWentDown()) {
    // Skips the checks below for this frame; the flags and the gauge keep their values until the
    // next one.
    if (!TouchBegan()) return;
    ShowTapParticle();
    RestartRoutine(&CaptainSurri_Game1::CoSurriAttackAction);
  }
  // Clears the flag as it reads it, so one item starts one sweep.
  if (std::exchange(isSuperItemGet, false)) StartRoutine(&CaptainSurri_Game1::CoLaiserAction);
  if (isHintGuide == FirstHitLanded) {
    isHintGuide = FirstHitHandled;
    GuideComplete();
  }
  CheckStage();
}

void CaptainSurri_Game1::CheckStage() {
  const int stage = static_cast<int>(_currentStage);
  // Complete has no entry in STAGES, so it is tested before the lookup.
  if (_currentStage == EStage::Complete || currentHitCount < STAGES.at(stage).endsAt) return;
  // Moves on by one stage per call: a gauge of 0.21 in Eazy leads to Normal and sets the ring to
  // 1.35.
  _currentStage = static_cast<EStage>(stage + 1);
  if (_currentStage == EStage::Complete) {
    StartRoutine(&CaptainSurri_Game1::CoCompleteGame);
  } else {
    SetRingSpeed(STAGES.at(stage + 1).timeScale);
  }
}

// The opening

Routine CaptainSurri_Game1::CoGameLoop() {
  LockTouch();
  _attackCheckCollider = _surriSkeletonAnimation->GetNode().Child(0);
  StartRoutine(CoStarBlingAction(_starParentTransform));
  // Must exist before the first hit, as CountHits tweens it.
  gaugeBar = GetNode().Get<GameGauge>()->MakeAndInGaugeImageReturn();
  co_await Wait(0.2f);

  StartRoutine(&CaptainSurri_Game1::CoStartNarration);
  MakeEnemy();
  co_await Wait(1.3f);

  Tween(_surriSkeletonAnimation).Move(SURRI_POSITION, 1.5f).With(Ease::OutBack);
  _surriSkeletonAnimation->Loop(ESurriAnimation::Angry).ThenLoop(ESurriAnimation::Idle);
  // With the 1.3 s above, this ends 9.1 s after the spawner's first tick.
  co_await Wait(7.8f);  // the first rider reaches the hit zone

  PlayNarration("narr_captainsurri_game1_03");
  _hintGuide->SetActive(true);
}

Routine CaptainSurri_Game1::CoStartNarration() {
  co_await Wait(1);
  PlayEffect("eff_game1_surriisback");
  co_await Narrate("narr_captainsurri_game1_01");
  co_await Wait(2.25f);
  PlayNarration("narr_captainsurri_game1_02");
}

void CaptainSurri_Game1::GuideProgress() { SequenceSetTimeScale(0); }

void CaptainSurri_Game1::GuideComplete() {
  _hintGuide->SetActive(false);
  // 1 is also the stored speed here: the first hit gives 1/30, far below the 0.2 that ends Eazy.
  SequenceSetTimeScale(1);
  UnlockTouch();
}

// The ring

void CaptainSurri_Game1::MakeEnemy() {
  // Call comes before Wait, so the first rider leaves at once. Six slots times 2.07125 s make a
  // lap of about 12.43 s at speed 1.
  _makeEnemySequence = Sequence(this).Call([this] { SpawnerTick(); }).Wait(ENEMY_MAKE_WAIT_FOR_SECOND).Loops(FOREVER);
}

void CaptainSurri_Game1::SpawnerTick() {
  // A slot still taken is passed over, but the counter moves on all the same, so the ticks stay in
  // step with the places on the ring.
  if (!isExist[currentObjectCount]) {
    isExist.Take(currentObjectCount);
    // The super item uses the slot that an enemy would have had, and doesn't count towards the
    // taunts.
    if ((_currentStage == EStage::Normal || _currentStage == EStage::Hard) && !isSuperItem) {
      isSuperItem = true;
      MakeSuperItem();
    } else {
      if (++_enemyCnt % ENEMIES_PER_TAUNT == 0) PlayEffect(Random::Pick(TAUNTS));
      SendRound(GetNode().Get<ObjectPooling>()->GetObject(_ringTransform));
    }
  }
  currentObjectCount = (currentObjectCount + 1) % MAX_OBJECT_COUNT;
  _makeEnemySequence.SetTimeScale(_currentTimeScale);
}

void CaptainSurri_Game1::MakeSuperItem() { SendRound(MakeProp("CaptainSurri_SuperItem", _ringTransform)); }

void CaptainSurri_Game1::SendRound(Ref<Node> rider) {
  // An enemy frees its slot by this name, so it is set while currentObjectCount still holds that
  // slot.
  rider->SetName(isExist.NameOf(currentObjectCount));
  rider->SetPosition(_ringEntrance);
  rider->Get<PathTween>()->SetTimeScale(_currentTimeScale);
  rider->Get<PathTween>()->Play();
}

// 0 freezes the riders and the spawner together.
void CaptainSurri_Game1::SequenceSetTimeScale(float timeScale) {
  // Each child must have a PathTween, so nothing but riders may be put under the ring.
  for (const Ref<Node>& rider : _ringTransform->Children()) rider->Get<PathTween>()->SetTimeScale(timeScale);
  _makeEnemySequence.SetTimeScale(timeScale);
}

// Unlike a freeze, this holds for riders yet to come.
void CaptainSurri_Game1::SetRingSpeed(float timeScale) {
  _currentTimeScale = timeScale;
  SequenceSetTimeScale(timeScale);
}

// Shooting

Routine CaptainSurri_Game1::CoSurriAttackAction() {
  PlayEffect("narr_captainsurri_game1_07", 1);
  PlayEffect("eff_click");
  PlayEffect("eff_game1_lazergun");
  // A new tap restarts the routine and may have cut the last run off inside its window, with the
  // collider still on.
  _attackCheckCollider->SetActive(false);
  _surriSkeletonAnimation->Reset();
  _surriSkeletonAnimation->Play(ESurriAnimation::NormalAttack).ThenLoop(ESurriAnimation::Idle);
  co_await Wait(ATTACK_WIND_UP);

  _attackCheckCollider->SetActive(true);
  co_await Wait(ATTACK_WINDOW);

  // An enemy that was touched has renamed the collider during the window.
  if (_attackCheckCollider->Name() != ATTACK_SUCCESS) PlayEffect("narr_captainsurri_game1_08", 1);
  _attackCheckCollider->SetActive(false);
  _attackCheckCollider->SetName(ATTACK_UNKNOWN);
}

Routine CaptainSurri_Game1::CoLaiserAction() {
  PlayEffect("eff_game1_powergun");
  LockTouch();
  SequenceSetTimeScale(0);
  co_await CoTakeSuperItem(superItemTransform);
  if (_currentStage == EStage::Complete) co_return;  // the same shot also made the last hit

  const Ref<SkeletonAnimation> ring = _ringTransform->Get<SkeletonAnimation>();
  const Ref<Node> sight = _collectAreaButton->Child(CaptainSurri_TouchCollectArea::Normal);
  PlayNarration("narr_captainsurri_game1_09");
  _surriSkeletonAnimation->Loop(ESurriAnimation::Laiser);
  ring->Loop(ERingAnimation::Sweep);
  _planetSkeletonAnimation->Loop(EPlanetAnimation::Happy);
  for (const Ref<Node>& rider : _ringTransform->Children()) {
    if (rider->HasTag(ETag::SuperItem)) continue;
    rider->Get<SkeletonAnimation>()->Loop(CaptainSurri_Game1_Enemy::EAnimation::Dead);
  }
  sight->SetActive(false);
  co_await Wait(1);

  CountHits(SWEEP_HITS, 1.25f);
  PlayEffect("narr_captainsurri_game1_06_03");
  for (const Ref<Node>& rider : _ringTransform->Children()) {
    // The taken item is destroyed by now, and isSuperItem lets no new one onto the ring, so the
    // children left are enemies.
    rider->Get<CaptainSurri_Game1_Enemy>()->ThrowOff(SWEEP_THROW, SWEEP_THROW_TIME);
  }
  // ThrowOff doesn't free slots, so they are emptied here together.
  isExist.Clear();
  const float usualSpeed = _currentTimeScale;
  // At 4 the spawner ticks about every 0.52 s, which soon fills the empty ring again.
  SetRingSpeed(REFILL_TIME_SCALE);
  co_await Wait(SWEEP_THROW_TIME);

  ring->Loop(ERingAnimation::Normal);
  // The sweep's four hits may have ended the game; CoCompleteGame then rules the animations and
  // keeps touch locked.
  if (_currentStage == EStage::Complete) co_return;
  _planetSkeletonAnimation->Loop(EPlanetAnimation::Scared);
  _surriSkeletonAnimation->Loop(ESurriAnimation::Idle);
  UnlockTouch();
  sight->SetActive(true);
  co_await Wait(1.1f);

  SetRingSpeed(usualSpeed);
  // Comes last, so that no new item can appear during the sweep.
  isSuperItem = false;
}

// The item floats over to Surri and melts into her. The end of the game may take it away meanwhile.
Routine CaptainSurri_Game1::CoTakeSuperItem(Ref<Node> item) {
  item->Add<Particles>()
      ->CreateParticle({.type = Particles::EType::YoYo,
                        .imageName = "06_surri",
                        .moveDistance = 40,
                        .scale = 1.5f,
                        .fadeTime = 0.75f})
      .StartAction({0, 0});
  // Stops the lap, which would pull against the flight to Surri.
  Tweens::Kill(item);
  item->Get<SkeletonAnimation>()->order = CaptainSurri_Game1_Enemy::TOP_SORTING_ORDER;
  Tween(item).Move(SURRI_FROM_THE_RING, 1);
  Tween(item).Scale(0.5f, 1);
  co_await Wait(1);
  // CoCompleteGame destroys the ring's children, and this item may be one of them.
  if (!item) co_return;

  Tween(item).Scale(0.25f, FADE_TIME);
  SkeletalAnimation::Fade(item->Get<SkeletonAnimation>(), 0, FADE_TIME);
  co_await Wait(FADE_TIME);
  if (item) item->Destroy();
}

// The end

Routine CaptainSurri_Game1::CoCompleteGame() {
  // Only the ring stands still: particles play out, and the gauge fills to its end.
  _makeEnemySequence.Kill();
  for (const Ref<Node>& rider : _ringTransform->Children()) {
    Tweens::Kill(rider);
    SkeletalAnimation::Fade(rider->Get<SkeletonAnimation>(), 0, FADE_TIME);
  }
  for (const int look : {CaptainSurri_TouchCollectArea::Normal, CaptainSurri_TouchCollectArea::CollectArea}) {
    Tween(_collectAreaButton->Child(look)).Fade(0, FADE_TIME);
  }
  _soundController->StopAllEffectLoopWithInterval();
  PlayNarration("narr_captainsurri_game1_10");
  Tween(gaugeBar).Fill(1, FADE_TIME / 2);
  // Has no effect on the stages: CheckStage returns early once the stage is Complete.
  currentHitCount = 0;
  isExist.Clear();
  LockTouch();
  GetNode().Get<GameGauge>()->GaugeDestroy(true);
  co_await Wait(FADE_TIME);

  PlayEffect("eff_game1_surriohyeah");
  for (const Ref<Node>& rider : _ringTransform->Children()) rider->Destroy();
  _planetSkeletonAnimation->Loop(EPlanetAnimation::Happy);
  _surriSkeletonAnimation->Loop(ESurriAnimation::Happy);
  PlayEffect("eff_twinkle");
  _lightObj->GetNode().SetActive(true);
  // Made clear before it fades in, so the light doesn't flash up at full strength.
  _lightObj->color.a = 0;
  SkeletalAnimation::Fade(_lightObj, 1, FADE_TIME);
  co_await Wait(3);

  SkeletalAnimation::Fade(_lightObj, 0, FADE_TIME);
  co_await CoSquashAndLeap(_surriSkeletonAnimation->GetNode(), SURRI_EXIT);
  EndGame();
}
