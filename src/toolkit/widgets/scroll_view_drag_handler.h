#pragma once

#include "engine/prelude.h"

// Plays a sound when a drag begins on its node's vertical scroll view.
class ScrollViewDragHandler final : public Component, public DragHandler {
 public:
  void OnBeginDrag() override;
};
