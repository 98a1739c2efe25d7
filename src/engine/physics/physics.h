#pragma once

#include <vector>

#include "engine/physics/collider.h"

// Point queries see every change made so far in the frame.
namespace Physics {

// Every live collider at a world point, front first: by the sorting order of its node's Renderer,
// then later in the scene before earlier.
std::vector<Ref<Collider>> OverlapPointAll(Vec2 worldPoint);

// The front one, or nothing.
Ref<Collider> OverlapPoint(Vec2 worldPoint);

}  // namespace Physics

// Mix this into a component to hear of the pointer on its node's collider. Of the colliders under
// the pointer, the front one with such a handler gets the event. Interface elements do not shield it.
class ColliderPointerHandler {
 public:
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}  // each later frame of a press that began on it
  virtual void OnMouseUp() {}    // wherever the pointer is by then

 protected:
  ~ColliderPointerHandler() = default;
};
