/*
 * Clamps the value to 0 through maxValue and shows it as a ratio: 3 of 4 fills 0.75. OnCreate puts
 * the described value through the same path.
 */
#include "engine/ui/slider.h"

#include "engine/scene/fields.h"

void Slider::Describe(Fields& fields) {
  fields.Optional("fill", _fill);
  fields.Optional("value", _value);
  fields.Optional("maxValue", maxValue);
}

void Slider::OnCreate() { SetValue(_value); }

void Slider::SetValue(float value) {
  _value = std::max(0.0f, std::min(value, maxValue));
  if (_fill) _fill->SetFillAmount(maxValue > 0 ? _value / maxValue : 0);
}
