#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_handler.h"

// A check box: a click turns it on or off, and its `checkmark` node with it.
class Toggle final : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick() override;

  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);

  Event<> onValueChanged;
  bool interactable = true;

 private:
  void OnCreate() override;

  Ref<Node> _checkmark;
  bool _isOn = false;
};
