#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"

// Pulls its node's body towards a point in the world, like a spring.
class TargetJoint final : public Component {
 public:
  void Describe(Fields& fields) override;

  std::optional<Vec2> target;  // where the body starts, until it is set
  float maxForce = 1000;       // in the simulation's own newtons; 0 lets go
  float frequency = 5;
  float dampingRatio = 1;

 private:
  void OnEnable() override;
};

// Pins a point of its node's body to a point of another body, or of the world.
class HingeJoint final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Rigidbody> connectedBody;
  Vec2 anchor{};               // in this node's space
  Vec2 connectedAnchor{};      // in the other body's space; in the world without one
  std::optional<Vec2> limits;  // lowest and highest angle, in degrees

 private:
  void OnEnable() override;
};
