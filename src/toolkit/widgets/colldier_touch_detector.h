#pragma once

#include "engine/prelude.h"

// Relays the pointer on its node's collider as events, once it is switched on. A control under the
// pointer silences it, and so does the main scene's title picture for all but the exit.
class ColldierTouchDetector final : public Component, public ColliderPointerHandler {
 public:
  void Describe(Fields& fields) override;

  void SetTouchEnable(bool isEnable) { _isTouchEnable = isEnable; }
  bool GetTouchEnable() const { return _isTouchEnable; }

  void OnMouseDown() override { Relay(onMouseDown); }
  void OnMouseUp() override { Relay(onMouseUp); }
  void OnMouseEnter() override { Relay(onMouseEnter); }
  void OnMouseDrag() override { Relay(onMouseDrag); }
  void OnMouseExit() override;

  Event<> onMouseDown, onMouseUp, onMouseEnter, onMouseDrag, onMouseExit;

 private:
  bool IsListening() const;
  void Relay(const Event<>& event) const;

  bool _isTouchEnable = false;
};
