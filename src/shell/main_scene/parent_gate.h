#pragma once

#include <array>

#include "core/dravo_button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

// The grown-up gate: it names a colour in writing, and opens for whoever holds that button down.
// A tap on the dimmed background closes it.
class ParentGate final : public Component {
 public:
  enum class EColor { Yellow, Red, Green };
  static constexpr int COLOR_COUNT = 3;
  static constexpr int PRESS_TIME = 2;

  void Describe(Fields& fields) override;

  void Open() { GetNode().SetActive(true); }
  void Close() { GetNode().SetActive(false); }
  bool IsOpen() const { return GetNode().IsActive(); }

  Event<> onSuccess;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  Routine AddSliderValue();

  Ref<Text> text;
  std::array<Ref<DravoButton>, COLOR_COUNT> btns;  // by EColor
  Ref<Slider> slider;

  EColor _targetColor = EColor::Yellow;
};
