#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

enum class BodyType { Dynamic, Kinematic };

// Lets the simulation move its node. Moving the node, or a parent of it, moves the body.
// Lengths are design units throughout: a force is mass x units a second squared. The centre of
// mass is the node's origin.
class Rigidbody final : public Component {
 public:
  static constexpr float GRAVITY = 1000;  // downwards, at a gravityScale of 1

  void Describe(Fields& fields) override;

  Vec2 Velocity() const { return _velocity; }  // exactly 0 once the body has come to rest

  // A force acts through the next fixed step.
  void AddForce(Vec2 force) { _force += force; }
  void AddRelativeForce(Vec2 force);  // in the body's own frame

  BodyType type = BodyType::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;

 private:
  friend class BodyLink;

  void OnEnable() override;
  void OnDisable() override;

  Vec2 _velocity{};
  Vec2 _force{};
};
