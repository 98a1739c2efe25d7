#include "heroes/shared/laser_duel/duel_actor.h"

#include "core/layout.h"

namespace {

constexpr float SHOT_RANGE = DESIGN_SIZE.x + 100;
constexpr float BEAM_SLIDE_TIME = 0.25f;

}  // namespace

Ref<Node> DuelActor::FireShot(Vec2 offset, float scale) {
  return LaunchShot(offset, scale, GetNode().X() + offset.x + SHOT_RANGE, SHOT_FLIGHT_TIME);
}

void DuelActor::SlideBeam(float length) {
  Tweens::Kill(Ref<Node>(Beam()));
  Tween(Beam()).ScaleX(length, BEAM_SLIDE_TIME);
}

void DuelActor::CutBeam() {
  Tweens::Kill(Ref<Node>(Beam()));
  Beam().SetScale({0, Beam().Scale().y});
}
