/*
 * Pulses the sight and lights it up while a tagged rider overlaps it. OnStart publishes the node
 * through a static reference and starts the endless pulse; contact enter and exit both end in
 * Highlight, which resizes the rider and swaps the two children.
 */
#include "heroes/captain_surri/game1_touch_collect_area.h"

#include "core/constants.h"
#include "core/sound_cues.h"

namespace {

constexpr float SIGHTED_SCALE = 1.15f;

bool IsRider(const Node& node) { return node.HasTag(ETag::Enemy) || node.HasTag(ETag::SuperItem); }

}  // namespace

void CaptainSurri_TouchCollectArea::OnStart() {
  touchCollectAreaTransform = GetNode();
  StartRoutine(&CaptainSurri_TouchCollectArea::CoCollectAreaBounceAction);
}

Routine CaptainSurri_TouchCollectArea::CoCollectAreaBounceAction() {
  co_await Wait(3.5f);
  Tween(this).Scale(1, 0.35f).With(Ease::OutBack);
  // Outlasts the 0.35 s pop-in, so that the pulse does not start on top of it.
  co_await Wait(0.525f);
  for (;;) {
    co_await Tween(this).Scale(1.1f, 0.375f);
    co_await Tween(this).Scale(1, 0.625f);
  }
}

void CaptainSurri_TouchCollectArea::OnContactEnter(Collider& other) {
  Node& rider = other.GetNode();
  if (!IsRider(rider)) return;
  // A rider that comes back before it has shrunk to exactly 1 again makes no second sound.
  if (rider.Scale().x == 1) PlayEffect("eff_game1_goldencoin", 1);
  Highlight(rider, true);
}

void CaptainSurri_TouchCollectArea::OnContactExit(Collider& other) {
  if (IsRider(other.GetNode())) Highlight(other.GetNode(), false);
}

void CaptainSurri_TouchCollectArea::Highlight(Node& rider, bool isInside) {
  Tween(rider).Scale(isInside ? SIGHTED_SCALE : 1, 0.15f);
  GetNode().Child(Normal)->SetActive(!isInside);
  GetNode().Child(CollectArea)->SetActive(isInside);
}
