#include "engine/physics/collider_pointer.h"

#include "engine/base/fault.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace {

std::vector<Component*> HandlersOf(const Collider& collider) {
  std::vector<Component*> handlers;
  for (const auto& component : collider.GetNode().Components()) {
    if (component->IsLive() && dynamic_cast<ColliderPointerHandler*>(component.get())) {
      handlers.push_back(component.get());
    }
  }
  return handlers;
}

void Tell(const Ref<Collider>& collider, void (ColliderPointerHandler::*event)()) {
  if (!collider) return;
  for (Component* handler : HandlersOf(*collider)) {
    if (handler->IsLive()) RunGuarded(handler, [&] { (dynamic_cast<ColliderPointerHandler&>(*handler).*event)(); });
  }
}

Ref<Collider> UnderPointer() {
  for (const Ref<Collider>& collider : Physics::OverlapPointAll(Camera::ScreenToWorld(Input::PointerPosition()))) {
    if (!HandlersOf(*collider).empty()) return collider;
  }
  return {};
}

}  // namespace

void ColliderPointer::Update() {
  if (const Ref<Collider> under = UnderPointer(); under != _hovered) {
    Tell(std::exchange(_hovered, under), &ColliderPointerHandler::OnMouseExit);
    Tell(under, &ColliderPointerHandler::OnMouseEnter);
  }
  if (Input::PointerWentDown()) {
    _pressed = _hovered;
    Tell(_pressed, &ColliderPointerHandler::OnMouseDown);
  } else if (Input::PointerIsHeld()) {
    Tell(_pressed, &ColliderPointerHandler::OnMouseDrag);
  } else {
    Tell(std::exchange(_pressed, {}), &ColliderPointerHandler::OnMouseUp);
  }
}
