#pragma once

#include "engine/scene/component.h"

// A root of interface elements. They draw in hierarchy order, together, at the canvas's place
// among the sorting orders. A canvas inside another has a place of its own; elements under no
// canvas draw at DEFAULT_ORDER.
class Canvas final : public Component {
 public:
  static constexpr int DEFAULT_ORDER = 500;

  void Describe(Fields& fields) override;

  int order = DEFAULT_ORDER;
};
