#pragma once

// The numbers are stored in baked clips.
// clang-format off
enum class Ease {
  Unset,  // the tween's own default
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,  // one swing from start to end
};
// clang-format on
inline constexpr Ease LAST_EASE = Ease::InOutFlash;

// The curve's value at `progress`: exactly 0 at 0 and 1 at 1. Unset reads as OutQuad.
float Evaluate(Ease ease, float progress);
