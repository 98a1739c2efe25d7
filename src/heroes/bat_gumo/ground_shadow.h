#pragma once

#include "engine/prelude.h"

// A shadow that stays on the ground under something that jumps, and shrinks as it rises.
class GroundShadow final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("_caster", _caster); }

 private:
  static constexpr float HALF_SIZE_HEIGHT = 400;

  void OnLateUpdate() override {
    const Vec2 caster = GetNode().Parent()->ToLocal(_caster->WorldPosition());
    const float height = std::max(0.0f, caster.y - GetNode().Y());
    GetNode().SetX(caster.x);
    GetNode().SetScale(_caster->Scale().x / (1 + height / HALF_SIZE_HEIGHT));
  }

  Ref<Node> _caster;
};
