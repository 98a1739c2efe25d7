#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <memory>

#include "engine/physics/rigidbody.h"

// A Box2D body lasts as long as any fixture or joint that hangs on it.
using NativeBody = std::shared_ptr<b2Body>;

// A static body at a place in the world.
NativeBody MakeBody(b2World& world, Vec2 position = {}, float degrees = 0);

// Keeps a Rigidbody, its node and its Box2D body in agreement.
class BodyLink {
 public:
  BodyLink(b2World& world, Rigidbody& rigidbody);

  void FollowNode();  // whatever the game has moved since the last step
  void PassSettings();
  void MoveNode();  // to where the step has left the body

  Ref<Rigidbody> part;
  NativeBody body;

 private:
  void NoteNode();

  // The node as this link last saw or left it. Rounding alone must not count as a move.
  Vec2 _position{};
  float _rotation = 0;
  b2Vec2 _bodyPosition{};
  float _bodyAngle = 0;
};
