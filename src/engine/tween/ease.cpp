/*
 * Turns linear progress into eased progress. Evaluate splits an ease's number into a family and
 * one of three forms, and works out each form from the family's single curve in EASE_IN, so the
 * table and the enumeration have to keep the same order.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace {

constexpr float OVERSHOOT = 1.70158f;

float BounceOut(float t) {
  constexpr float STEEPNESS = 7.5625f;
  constexpr float SPAN = 2.75f;
  const auto arc = [t](float top, float height) { return STEEPNESS * (t - top / SPAN) * (t - top / SPAN) + height; };
  // Neighbouring arcs meet at 1: at t = 1 / SPAN the first gives 1, and the second gives 0.25 +
  // 0.75.
  if (t < 1 / SPAN) return arc(0, 0);
  if (t < 2 / SPAN) return arc(1.5f, 0.75f);
  if (t < 2.5f / SPAN) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The "in" form of each family, in the order of the enumeration. The other two are its mirror images.
constexpr float (*EASE_IN[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f); },
    [](float t) { return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float progress) {
  // Pins both ends, because some curves miss them: the exponential one starts at 2^-10, not 0.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear || ease == Ease::Flash) return progress;
  if (ease == Ease::Unset) ease = Ease::OutQuad;

  // A single swing of a flash is a quadratic curve.
  const int number = static_cast<int>(ease);
  // Index 5, for example, is family 1, the square, in its third form.
  const int index =
      (ease > Ease::Flash ? number - static_cast<int>(Ease::InFlash) + static_cast<int>(Ease::InQuad) : number) -
      static_cast<int>(Ease::InSine);
  const auto in = EASE_IN[index / 3];
  if (index % 3 == 0) return in(progress);
  if (index % 3 == 1) return 1 - in(1 - progress);
  // For the square, 0.25 gives 0.125 and 0.75 gives 0.875.
  return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}
