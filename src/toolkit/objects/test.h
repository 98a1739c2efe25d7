#pragma once

#include "toolkit/objects/skeletal_animation.h"

// For trying out a figure: every press and every release rewinds it.
class Test final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("nuvaki", nuvaki); }

  Ref<SkeletalAnimation> nuvaki;

 private:
  void OnUpdate() override {
    if (Input::PointerWentDown() || Input::PointerWentUp()) nuvaki->ReverseAnimation();
  }
};
