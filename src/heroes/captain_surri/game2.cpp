/*
 * Runs the planet game as a chain of routines that share one index, _currentGameStep. CoGameLoop
 * brings Surri in, and CoMoveNextPlanet flies her to the current planet and opens it for taps.
 * PlanetTap restarts CoPlanetTap, which counts the hits; the last hit starts CoExplosionPlanet,
 * which advances the index and goes back to CoMoveNextPlanet or on to CoCompleteGame. The index
 * also picks the trail, Surri's stop and the entries of the tables, so all of these must keep the
 * same order.
 */
#include "heroes/captain_surri/game2.h"

#include "engine/tween/path_tween.h"
#include "heroes/captain_surri/scenery.h"
#include "heroes/shared/props.h"
#include "heroes/shared/squash_and_leap.h"

namespace {

// By planet: the tap that cracks it, the tap that bursts it, and the size of those effects.
constexpr std::array TRANS_PLANET_COUNT{1, 2, 4, 5, 7, 8};
// Counted from the planet's first tap, not from the crack: the first planet cracks on tap 1, only
// shakes on tap 2 and bursts on tap 3. Each number must stay above its partner in
// TRANS_PLANET_COUNT, for a burst swaps Broken for the alien and needs the crack to have come
// first.
constexpr std::array COMPLETE_PLANET_COUNT{3, 5, 7, 9, 12, 15};
constexpr std::array TRANS_PLANET_SCALE{0.5f, 0.55f, 0.65f, 0.7f, 0.85f, 1.0f};

constexpr Reminder REMINDER{.key = "narr_captainsurri_game2_02", .firstDelay = 8};
constexpr float SCENERY_RISE = 15;
constexpr Vec2 SURRI_ENTRANCE{142, 219};
constexpr float PULSE_SCALE = 1.075f;
constexpr float PULSE_TIME = 0.35f;
// PlanetTap restarts CoPlanetTap, so a tap that follows another within this time replaces it
// before it is counted: two taps 0.03 s apart add one.
constexpr float TAP_COUNTS_AFTER = 0.05f;
constexpr Shake TAP_SHAKE{.strength = {20, 20}};
constexpr Vec2 KING_FROM_CENTER{175, 0};

constexpr SquashAndLeap Exit(float holdTime, float waitAfter, bool fromSetupPose) {
  return {.squashScale = 0.9f,
          .dip = -25,
          .squashTime = 0.25f,
          .holdTime = holdTime,
          .stretchScale = 1.1f,
          .leap = {200, 750},
          .leapTime = 0.35f,
          .waitAfter = waitAfter,
          .fromSetupPose = fromSetupPose};
}
constexpr SquashAndLeap KING_EXIT = Exit(0.65f, 0.75f, false);
constexpr SquashAndLeap SURRI_EXIT = Exit(0.8f, 0.2f, true);

}  // namespace

void CaptainSurri_Game2::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_surriSkeletonAnimation", _surriSkeletonAnimation);
  fields.Required("_successParticle", _successParticle);
  fields.Required("_surriMoveNextPlanetPositions", _surriMoveNextPlanetPositions);
  fields.Required("_brokenEffectPositions", _brokenEffectPositions);
  fields.Required("_explosionEffectPositions", _explosionEffectPositions);
  fields.Required("_scaleLoopParentTransform", _scaleLoopParentTransform);
  fields.Required("_planetParentTransform", _planetParentTransform);
  fields.Required("_starParentTransform", _starParentTransform);
  fields.Required("_explosionEffect", _explosionEffect);
  fields.Required("_brokenEffect", _brokenEffect);
  fields.Required("_bridgeParentTransform", _bridgeParentTransform);
  fields.Required("_shootingGame", _shootingGame);
  fields.Operation("PlanetTap", &CaptainSurri_Game2::PlanetTap);
}

void CaptainSurri_Game2::OnStart() {
  PlayMusic("music_9");
  StartRoutine(&CaptainSurri_Game2::CoGameLoop);
}

Routine CaptainSurri_Game2::CoGameLoop() {
  LockTouch();
  StartRoutine(CoStarBlingAction(_starParentTransform));
  StartRoutine(CoScaleLoopObject(_scaleLoopParentTransform, SCENERY_RISE));
  co_await Wait(1.5f);

  PlayNarration("narr_captainsurri_game2_01");
  PlayEffect("eff_game1_surriisback");
  REMINDER.Start(_soundController);
  Tween(_surriSkeletonAnimation).Move(SURRI_ENTRANCE, 1.5f).With(Ease::OutBack);
  FadeBridge();
  co_await Wait(1.5f);

  StartRoutine(&CaptainSurri_Game2::CoMoveNextPlanet);
}

// Works on the current index, so CoExplosionPlanet calls it after advancing, to fade the trail to
// the next planet rather than the one just used.
void CaptainSurri_Game2::FadeBridge() { Tween(_bridgeParentTransform->Child(_currentGameStep)).Fade(0, 0.5f); }

Routine CaptainSurri_Game2::CoMoveNextPlanet() {
  PlayEffect("eff_game1_surriisback");
  _currentTapCount = 0;
  // Taken before the planet can be tapped, since CoPlanetTap puts it back here ahead of each
  // shake.
  _planetRest = CurrentPlanet()->Position();
  _surriSkeletonAnimation->Loop(ESurriAnimation::Fly);
  Tween(_surriSkeletonAnimation).Move(_surriMoveNextPlanetPositions.at(_currentGameStep), 1);
  co_await Wait(1);

  StartRoutine(&CaptainSurri_Game2::CoPlanetScaleAction);
  _surriSkeletonAnimation->Loop(ESurriAnimation::Idle);
  CurrentPlanet()->Get<CircleCollider>()->SetEnabled(true);
  UnlockTouch();
}

Routine CaptainSurri_Game2::CoPlanetScaleAction() {
  // Never ends by itself. CoPlanetTap stops it, and starts it again after a pause unless the
  // planet has burst.
  for (;;) {
    co_await Tween(CurrentPlanet()).Scale(PULSE_SCALE, PULSE_TIME);
    co_await Tween(CurrentPlanet()).Scale(1, PULSE_TIME);
  }
}

// Only the current planet's collider is on. Taps count even during a strike's touch lock.
void CaptainSurri_Game2::PlanetTap() {
  REMINDER.Postpone(_soundController);
  PlayEffect("eff_game1_lazergun");
  RestartRoutine(&CaptainSurri_Game2::CoPlanetTap);
  RestartRoutine(&CaptainSurri_Game2::CoAttackAction);
}

Routine CaptainSurri_Game2::CoAttackAction() {
  LockTouch();
  _surriSkeletonAnimation->ClearTracks();
  _surriSkeletonAnimation->Play(ESurriAnimation::Attack).ThenLoop(ESurriAnimation::Idle);
  co_await Wait(0.167f);
  UnlockTouch();
}

Routine CaptainSurri_Game2::CoPlanetTap() {
  _successParticle->StartAction(TouchPoint());
  // Stops the loop first; the leg that is still running is killed below, once the tap has counted.
  StopRoutine(&CaptainSurri_Game2::CoPlanetScaleAction);
  co_await Wait(TAP_COUNTS_AFTER);

  const Ref<Node> planet = CurrentPlanet();
  ++_currentTapCount;
  PlayEffect("eff_game2_crack");
  PlayEffect("narr_captainsurri_game2_05_01", 1);
  Tweens::Kill(planet);
  planet->SetPosition(_planetRest);  // the last shake may have been cut short
  Tween(planet).ShakePosition(TAP_SHAKE, 0.75f);

  // Tested before the crack, and left with co_return, so a bursting planet neither goes on to the
  // crack test nor gets its pulse back.
  if (_currentTapCount == COMPLETE_PLANET_COUNT.at(_currentGameStep)) {
    LockTouch();
    // The strike started 0.05 s ago and would call UnlockTouch at 0.167 s, in the middle of the
    // burst. Touch is to stay locked until CoMoveNextPlanet has brought Surri to the next planet.
    StopRoutine(&CaptainSurri_Game2::CoAttackAction);
    StartRoutine(&CaptainSurri_Game2::CoExplosionPlanet);
    co_return;
  }
  if (_currentTapCount == TRANS_PLANET_COUNT.at(_currentGameStep)) {
    ShowInstead(planet, Normal, Broken);
    // The crack has a clip for each planet, "1" to "6", hence the index plus one; the explosion
    // plays clip "1" for all of them.
    ShowEffect(_brokenEffect, _brokenEffectPositions, _currentGameStep + 1);
  }
  // Another tap restarts this routine and with it the wait, so the pulse comes back only after two
  // seconds without a tap.
  co_await Wait(2);
  StartRoutine(&CaptainSurri_Game2::CoPlanetScaleAction);
}

void CaptainSurri_Game2::ShowEffect(Ref<SkeletonAnimation> effect, const PlanetPositions& positions, int clip) {
  effect->GetNode().SetPosition(positions.at(_currentGameStep));
  effect->GetNode().SetScale(TRANS_PLANET_SCALE.at(_currentGameStep));
  effect->Play(std::to_string(clip));
}

Routine CaptainSurri_Game2::CoExplosionPlanet() {
  const Ref<Node> planet = CurrentPlanet();
  ShowEffect(_explosionEffect, _explosionEffectPositions, 1);
  PlayEffect("eff_game2_explisions3");
  // Must go through the local reference or come before the index moves on, because CurrentPlanet()
  // means the next planet after that.
  planet->Get<CircleCollider>()->SetEnabled(false);
  ShowInstead(planet, Broken, Enemy);

  // The sixth burst takes the index from 5 to 6, which is no planet's child. CurrentPlanet() must
  // not be used from then on, and so CoCompleteGame asks for child END_GAME_STEP - 1.
  if (++_currentGameStep == END_GAME_STEP) {
    PlayNarration("narr_captainsurri_game2_04");
    StartRoutine(&CaptainSurri_Game2::CoCompleteGame);
    co_return;
  }
  FadeBridge();
  co_await Wait(0.5f);

  PlayNarration("narr_captainsurri_game2_03");
  PlayEffect("eff_game2_runaway");
  // Not awaited: the alien flees while Surri is already on her way to the next planet.
  planet->Child(Enemy)->Get<PathTween>()->Play();
  StartRoutine(&CaptainSurri_Game2::CoMoveNextPlanet);
}

Routine CaptainSurri_Game2::CoCompleteGame() {
  const Ref<Node> lastPlanet = _planetParentTransform->Child(END_GAME_STEP - 1);
  const Ref<SkeletonAnimation> king = lastPlanet->Child(Enemy)->Get<SkeletonAnimation>();
  const Ref<SkeletonAnimation> surri = _surriSkeletonAnimation;
  surri->Loop(ESurriAnimation::Happy);
  king->Loop(EEnemyAnimation::Laugh);
  co_await Wait(0.5f);
  PlayEffect("eff_game2_captainsurriend");
  co_await Wait(0.5f);

  surri->Loop(ESurriAnimation::Scared);
  Tween(lastPlanet).Move(DESIGN_CENTER + KING_FROM_CENTER, 1.5f);
  Tween(surri).Move(DESIGN_CENTER, 1.5f);
  co_await Wait(1.5f);

  king->Play(EEnemyAnimation::Tease);
  co_await Wait(1);
  co_await CoSquashAndLeap(lastPlanet, KING_EXIT);

  // Scheduled ahead of the co_await, which returns only when the whole exit is over. Surri thus
  // changes to Fly 0.25 s in, as the squash ends.
  After(this, SURRI_EXIT.squashTime, [surri] { surri->Loop(ESurriAnimation::Fly); });
  co_await CoSquashAndLeap(surri->GetNode(), SURRI_EXIT);
  HandOver(_shootingGame);
}
