/*
 * Turns an emitter's settings into a launch function, a spacing and two flags, by which the caller
 * releases the particles. ParticleStyle::Of picks these for the type; the launch function places
 * and scales one particle, starts its tweens and returns how long it may live. No launch function
 * waits: the tweens run side by side with delays, so the returned time has to cover the last fade.
 * Fade lengths scale with fadeTime.
 */
#include "toolkit/effects/particle_styles.h"

namespace {

using Look = Particles::Settings;

constexpr float FAN_TIME = 0.25f;
constexpr float SHRUNK_SCALE = 0.25f;

void FadeAt(Node& particle, float at, float alpha, float seconds) { Tween(particle).Fade(alpha, seconds).Delay(at); }

// The brief life that most styles share.
float Flash(const Look& look, Node& particle) {
  // With a fadeTime of 1 the particle is fully visible at 0.25 s, starts to fade at 0.35 s and is
  // gone at 0.6 s, just as its life ends.
  FadeAt(particle, 0, 1, look.fadeTime / 4);
  FadeAt(particle, 0.35f * look.fadeTime, 0, look.fadeTime / 4);
  return 0.6f * look.fadeTime;
}

void Scatter(const Look& look, Node& particle) {
  const float reach = 1.25f * look.moveDistance;
  particle.Translate({Random::Range(-reach, reach), Random::Range(-reach, reach)});
  particle.SetScale(Random::Range(look.scale / 2, look.scale));
}

void Shrink(const Look& look, Node& particle) {
  particle.SetScale(look.scale);
  // Longer than the 0.6 * fadeTime that Flash returns, so a particle is removed before it gets
  // down to SHRUNK_SCALE.
  Tween(particle).Scale(SHRUNK_SCALE, 0.75f * look.fadeTime);
}

void Rattle(const Look& look, Node& particle, int vibrato, float randomness, float seconds) {
  Tween(particle).ShakePosition({Vec2(1.75f * look.moveDistance), vibrato, randomness}, seconds);
}

TweenHandle FanOut(const Look& look, Node& particle, int index) {
  // Offsets are in units of moveDistance: at 30, index 0 goes 75 to the left. An index past the
  // table would read out of bounds, which is why isFan makes the caller cap the count.
  constexpr Vec2 PLACES[Particles::YOYO_FIXED_COUNT] = {{-2.5f, 0}, {-1.25f, -2}, {0, 2}, {1.25f, -2}, {2.5f, 0}};
  return Tween(particle).Move(particle.Position() + PLACES[index] * look.moveDistance, FAN_TIME);
}

float SlowlyDown(const Look& look, Node& particle, int index) {
  constexpr float FADE_OUT_AT = 0.75f;
  const float distance = look.moveDistance;
  // The sideways scatter grows with the index: at a moveDistance of 30, index 0 starts in line and
  // index 4 up to 15 off.
  particle.Translate({Random::Range(-distance / 4, distance / 4) * index * 0.5f, Random::Range(-distance / 2, 0.0f)});
  particle.SetScale(look.scale);
  Tween(particle).Move({distance + Random::Range(-distance, distance), -2 * distance}, 1).Relative();
  Tween(particle).Rotate(360, 1.5f, RotateMode::FastBeyond360);
  FadeAt(particle, 0, 1, look.fadeTime / 2);
  FadeAt(particle, FADE_OUT_AT, 0, look.fadeTime / 2);
  return FADE_OUT_AT + look.fadeTime / 2;
}

float Twinkle(const Look& look, Node& particle, int /*index*/) {
  constexpr int BEATS = 4;  // in, out, in, out
  const float beatTime = 0.15f * look.fadeTime;
  Scatter(look, particle);
  for (int beat = 0; beat < BEATS; ++beat) {
    // Beats start at 0, 0.15, 0.3 and 0.45 of fadeTime. Each fade lasts 0.095 of it, so one ends
    // before the next begins.
    FadeAt(particle, beat * beatTime, beat % 2 == 0 ? 1 : 0, 0.095f * look.fadeTime);
  }
  return BEATS * beatTime;
}

float BlingBling(const Look& look, Node& particle, int /*index*/) {
  Scatter(look, particle);
  FadeAt(particle, 0, 1, look.fadeTime / 2);
  FadeAt(particle, 0.75f * look.fadeTime, 0, look.fadeTime / 2);
  return 1.5f * look.fadeTime;
}

float YoYo(const Look& look, Node& particle, int index) {
  particle.SetScale(look.scale);
  if (look.isRandom) {
    Rattle(look, particle, 3, 0, 0.5f);
  } else {
    FanOut(look, particle, index).Loops(2, LoopType::Yoyo);
  }
  return Flash(look, particle);
}

float Spread(const Look& look, Node& particle, int index) {
  Shrink(look, particle);
  if (look.isRandom) {
    Rattle(look, particle, 0, 0, 2);
  } else {
    FanOut(look, particle, index);
  }
  return Flash(look, particle);
}

float ShakeBounce(const Look& look, Node& particle, int /*index*/) {
  Shrink(look, particle);
  Rattle(look, particle, 2, 60, 5);
  return Flash(look, particle);
}

float ShakeScale(const Look& look, Node& particle, int /*index*/) {
  Scatter(look, particle);
  Tween(particle).ShakeScale({.strength = Vec2(-0.1f * look.scale), .vibrato = 2, .randomness = 0}, 2);
  return Flash(look, particle);
}

}  // namespace

ParticleStyle ParticleStyle::Of(const Particles::Settings& settings) {
  using EType = Particles::EType;
  switch (settings.type) {
    case EType::SlowlyDown:
      return {.launch = SlowlyDown, .spacing = 0.15f, .isStacked = true};
    case EType::Twinkle:
      return {.launch = Twinkle, .spacing = 0.05f, .isStacked = true};
    case EType::BlingBling:
      return {.launch = BlingBling, .spacing = 0.05f, .isStacked = true};
    case EType::YoYo:
      return {.launch = YoYo, .isFan = !settings.isRandom};
    case EType::Spread:
      return {.launch = Spread, .spacing = settings.isRandom ? 0.125f : 0, .isFan = !settings.isRandom};
    case EType::ShakeBounce:
      return {.launch = ShakeBounce, .spacing = 0.125f, .isStacked = true};
    case EType::ShakeScale:
      return {.launch = ShakeScale, .spacing = 0.05f, .isStacked = true};
    case EType::Animation:
      break;
  }
  throw EngineError("this type of emitter makes no particles");
}
