/*
 * Times an object's fall by the clock, not by contact with the road: rotation is frozen after
 * 0.175 s and gravity ends at 0.575 s.
 */
#include "heroes/hulk_blimo/road_object.h"

#include "engine/physics/rigidbody.h"

namespace {

constexpr float FLYING_HEIGHT = 200;
constexpr float BOB_HEIGHT = 75;
constexpr float BOB_TIME = 1.5f;

void Bob(Ref<Node> node, float height) {
  Tween(node).Jump({0, 0}, height, 1, BOB_TIME).Relative().With(Ease::InOutSine).Loops(FOREVER);
}

}  // namespace

Routine CoEnemyAction(Ref<Node> object) {
  const Ref<Rigidbody> body = object->Get<Rigidbody>();
  co_await Wait(0.175f);
  body->freezeRotation = true;
  co_await Wait(0.4f);
  body->gravityScale = 0;

  if (!IsFlyer(object)) co_return;
  Bob(object, BOB_HEIGHT);
  Bob(ShadowOf(object), -BOB_HEIGHT);  // so it stays on the road
  // Lifts the box off the road to the flyer's height; it bobs along with the node.
  object->Get<BoxCollider>()->offset = {0, FLYING_HEIGHT};
}
