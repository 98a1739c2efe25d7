/*
 * Times when the wave can be hit, counts the hits and moves it through its three stages. A looping
 * sequence switches the collider off and on in step with the clip, and OnContactEnter counts balls
 * until the stage's number is reached. CoNextStage then sends the wave off and either brings it
 * back changed or reports the end of the game.
 */
#include "heroes/ice_princess_wenzi/game2_wave.h"

#include "core/sound_cues.h"
#include "core/touch.h"
#include "heroes/ice_princess_wenzi/figures.h"
#include "toolkit/objects/skeletal_animation.h"

namespace {

using Wave = IcePrincessWenzi_Game2_Wave;

// One round of the wave's clips.
constexpr float STAND_TIME = 0.70847505f;
constexpr float DUCK_TIME = 0.6668f;
constexpr float RISEN_TIME = 0.291725f;

// 2.25 * (16 - 8) = 18 units for a hit, the same in every stage.
constexpr float PUSH_BACK = Wave::WAVE_MOVE_POSX * (16 - Wave::_completeWaveTouchCnt[0]);
constexpr float PUSH_TIME = 0.15f;
constexpr Vec2 BURST_OFFSET{50, 0};

constexpr float AWAY_X = 2000;
constexpr float HOME_X = 987;
constexpr float TRAVEL_TIME = 1;
constexpr int BIG_STAGE = 1;
constexpr float GROWTH = 1.2f;
constexpr int WILD_STAGE = 2;
constexpr int WILD_CLIP = 2;

}  // namespace

void Wave::Describe(Fields& fields) {
  fields.Required("_waveSkeletonAnimation", _waveSkeletonAnimation);
  fields.Required("_iceEffectAnimation", _iceEffectAnimation);
  fields.Required("_completeGameEvent", _completeGameEvent);
  fields.Required("_completeStepEvent", _completeStepEvent);
}

void Wave::StartWaveLoop() {
  // The last stage calls this again; without the kill two loops would switch the same collider.
  _waveLoopSequence.Kill();
  _waveLoopSequence = Sequence(this)
                          .Wait(STAND_TIME)
                          .Call([this] {
                            PlayEffect("eff_game2_wave1~3");
                            SetOpen(false);
                          })
                          .Wait(DUCK_TIME)
                          .Call([this] { SetOpen(true); })
                          .Wait(RISEN_TIME)
                          .Loops(FOREVER);
}

void Wave::OnContactEnter(Collider& other) {
  Node& ball = other.GetNode();
  // Once beaten, _currentStage is 3, one past the end of _completeWaveTouchCnt, so the lookup
  // below must not be reached.
  if (!ball.HasTag(ETag::Laiser) || IsBeaten()) return;

  PlayEffect("eff_game2_icehit");
  const Node& model = _iceEffectAnimation->GetNode();
  // A copy for each hit lets bursts overlap.
  const Ref<Node> burst = model.Clone(model.Parent());
  burst->SetPosition(ball.Position() + BURST_OFFSET);
  burst->Get<SkeletonAnimation>()->Play(IceFigures::EFFECT_CLIP);
  ++_currentWaveTouchCnt;
  ball.SetActive(false);
  Tween(_waveSkeletonAnimation).MoveX(PUSH_BACK, PUSH_TIME).Relative();

  if (_currentWaveTouchCnt < _completeWaveTouchCnt[_currentStage]) return;
  _completeStepEvent.Raise();
  StartRoutine(&Wave::CoNextStage);
}

Routine Wave::CoNextStage() {
  LockTouch();
  // The new clip and a new collider loop start together; otherwise the ducking would not match the
  // picture.
  if (++_currentStage == WILD_STAGE) {
    StartWaveLoop();
    SkeletalAnimation::SetToSetupPoseAndAnimation(_waveSkeletonAnimation, WILD_CLIP);
  }
  _currentWaveTouchCnt = 0;
  Tween(_waveSkeletonAnimation).MoveX(AWAY_X, TRAVEL_TIME);
  co_await Wait(TRAVEL_TIME);

  // Touch stays locked on this path, as the game is over.
  if (IsBeaten()) {
    _waveLoopSequence.Kill();
    SetOpen(false);
    _completeGameEvent.Raise();
    co_return;
  }
  Node& wave = _waveSkeletonAnimation->GetNode();
  if (_currentStage == BIG_STAGE) wave.SetScale(wave.Scale() * GROWTH);
  // An absolute target also undoes the pushes: however far the hits drove the wave, it comes back
  // to 987.
  Tween(_waveSkeletonAnimation).MoveX(HOME_X, TRAVEL_TIME);
  co_await Wait(TRAVEL_TIME);
  UnlockTouch();
}
