#pragma once

#include "engine/scene/node.h"
#include "engine/ui/pointer_handler.h"

// A window, the size of its node's Widget, on a larger `content` node that drags move and that
// glides on after them. Elements below it are clipped to the window, for drawing and for touches.
class ScrollView final : public Component, public DragHandler {
 public:
  void Describe(Fields& fields) override;
  void OnBeginDrag() override;
  void OnDrag() override;
  void OnEndDrag() override;

  Ref<Node> content;
  Vec2 minPosition{}, maxPosition{};  // how far the content's position may go
  bool horizontal = false;
  bool vertical = false;
  Vec2 velocity{};  // units a second

 private:
  void OnUpdate() override;
  Vec2 PointerBesideContent() const;
  void MoveContent(Vec2 to);

  bool _isDragged = false;
  Vec2 _grip{};  // from the pointer to the content's position
  Vec2 _lastPosition{};
};
