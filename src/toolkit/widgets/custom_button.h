#pragma once

#include "engine/prelude.h"

// The game's button: it clicks, sinks under the finger and springs back. It makes its node's
// element catch touches, and its node rests at scale 1. No button reacts during a screen fade.
class CustomButton final : public Component, public PointerHandler {
 public:
  // Switches every button in the game.
  static inline bool isEnable = true;
  static void SetEnable(bool enable) { isEnable = enable; }

  void Describe(Fields& fields) override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerClick() override;

  Event<> onRectInTouchClick;
  bool isNoScaleChange = false;
  bool isNoSmoothAnimation = false;
  bool isWithSound = true;

 private:
  void OnCreate() override;
};
