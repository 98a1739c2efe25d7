/*
 * Fires shots over a fixed range, so their speed is the same wherever the hero stands.
 */
#include "heroes/shared/laser_duel/duel_actor.h"

#include "core/layout.h"

namespace {

constexpr float SHOT_RANGE = DESIGN_SIZE.x + 100;

}  // namespace

Ref<Node> DuelActor::FireShot(Vec2 offset, float scale) {
  return LaunchShot(offset, scale, GetNode().X() + offset.x + SHOT_RANGE, SHOT_FLIGHT_TIME);
}
