#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

// Raises an event when its element is clicked.
class Button final : public Component, public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void OnPointerClick() override;

  Event<> onClick;
  bool interactable = true;
};
