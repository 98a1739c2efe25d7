#pragma once

#include "engine/ui/image.h"

// Shows a value from 0 to `maxValue` as the amount of its `fill` image.
class Slider final : public Component {
 public:
  void Describe(Fields& fields) override;

  float Value() const { return _value; }
  void SetValue(float value);  // clamped

  float maxValue = 1;

 private:
  void OnCreate() override;

  Ref<Image> _fill;
  float _value = 0;
};
