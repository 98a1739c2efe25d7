#pragma once

#include "engine/physics/collider.h"

// Tells ColliderPointerHandlers what the pointer does.
class ColliderPointer {
 public:
  void Update();

 private:
  Ref<Collider> _hovered;
  Ref<Collider> _pressed;
};
