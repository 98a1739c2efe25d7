/*
 * Holds the moves that the hero's games share: a walk with steps, a short cheer, the celebration's
 * fades and the scatter of hits.
 */
#include "heroes/ice_princess_wenzi/figures.h"

#include "core/sound_cues.h"
#include "core/touch.h"
#include "heroes/shared/touch_rules.h"
#include "toolkit/objects/skeletal_animation.h"

namespace IceFigures {

namespace {

constexpr float CHEER_TIME = 1;
constexpr float CELEBRATION_FADE_TIME = 0.5f;
constexpr float LAISER_EFFECT_RANGE = 50;

// The listener keeps views, not copies, of both strings, so callers must pass text that outlives
// the playing, such as literals.
void LoopWithSteps(Figure figure, const AnimationName& clip, std::string_view stepEvent, std::string_view sound) {
  figure->Loop(clip)->onEvent.Add(figure, [stepEvent, sound](const std::string& event) {
    if (event == stepEvent) PlayEffect(sound);
  });
}

}  // namespace

Routine CoWalkIn(Figure wenzi, float x, float seconds) {
  LoopWithSteps(wenzi, EAnimation::SeriousWalk, "footStep", "eff_step");
  Tween(wenzi).MoveX(x, seconds);
  co_await Wait(seconds);
  wenzi->Loop(EAnimation::Idle);
}

// Ends by unlocking touch whatever else holds the lock, so a game that is ending must stop it
// first. Stopped halfway, it leaves touch locked.
Routine CoCheer(Figure wenzi, Figure blimo, Figure nuvaki) {
  LockTouch();
  for (const Figure& onlooker : {blimo, nuvaki})
    onlooker->Play(EFriendAnimation::Cheer).ThenLoop(EFriendAnimation::Idle);
  wenzi->Play(EAnimation::Happy).ThenLoop(EAnimation::Idle);
  co_await Wait(CHEER_TIME);
  UnlockTouch();
}

void HideCelebration(Figure effect) { SkeletalAnimation::Fade(effect, 0, 0); }

void ShowCelebration(Figure effect) { SkeletalAnimation::Fade(effect, 1, CELEBRATION_FADE_TIME); }

void LoopGiant(Figure giant, EGiantAnimation clip) { LoopWithSteps(giant, clip, "FootStep", "eff_gmae3_giantstep"); }

// Shifts each axis by up to 50 units: a target at (100, 200) gives x from 50 to 150 and y from 150
// to 250.
Vec2 Scattered(Vec2 target) {
  return target + Vec2{Random::Range(-LAISER_EFFECT_RANGE, LAISER_EFFECT_RANGE),
                       Random::Range(-LAISER_EFFECT_RANGE, LAISER_EFFECT_RANGE)};
}

float AngleToTouch(const Node& hero) { return -AimAngle(hero.Position(), TouchPoint()); }

}  // namespace IceFigures
