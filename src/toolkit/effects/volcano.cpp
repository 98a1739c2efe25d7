/*
 * Starts two endless motions, one that stretches the node and one that puffs the smoke.
 */
#include "toolkit/effects/volcano.h"

namespace {

constexpr int SMOKE_CHILD = 1;
constexpr float HEAVE_TIME = 0.85f;
constexpr float HEAVE_SCALE = 1.05f;
constexpr float SMOKE_RISE = 20;
constexpr float SMOKE_ALPHA = 0.6f;
constexpr float SMOKE_FADE_TIME = 0.45f;
constexpr float SMOKE_REST_SCALE = 0.7f;

}  // namespace

void Volcano::OnStart() {
  Tween(this).ScaleY(HEAVE_SCALE, HEAVE_TIME).With(Ease::OutBack).Loops(FOREVER, LoopType::Yoyo);

  const Ref<Node> smoke = GetNode().Child(SMOKE_CHILD);
  // One pass lasts 1.7 s: the smoke rises and grows for 0.85 s, then waits as long. The inserted
  // fades run alongside, up to 0.6 by 0.45 s and out by 0.9 s.
  Sequence(smoke)
      .Append(Tween(smoke).Move({0, smoke->Y() + SMOKE_RISE}, HEAVE_TIME))
      .Join(Tween(smoke).Scale(1, HEAVE_TIME))
      .Call([smoke] { smoke->SetScale(SMOKE_REST_SCALE); })
      .Wait(HEAVE_TIME)
      .Insert(0, Tween(smoke).Fade(SMOKE_ALPHA, SMOKE_FADE_TIME))
      .Insert(SMOKE_FADE_TIME, Tween(smoke).Fade(0, SMOKE_FADE_TIME))
      .Loops(FOREVER);
}
