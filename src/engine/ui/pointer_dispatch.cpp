/*
 * Turns the pointer's state into events for the handlers on interface nodes. Each dispatch finds
 * the control under the pointer, walks up to the nearest handlers, then sends exit, enter, down,
 * drag and up in that order, so a press and release within one dispatch can still click. The
 * hovered node and the press carry over between dispatches; Reset forgets them without sending
 * anything.
 */
#include "engine/ui/pointer_dispatch.h"

#include "engine/base/fault.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace {

// A press that strays less than this is still a tap.
constexpr float DRAG_THRESHOLD = 10;

struct Press {
  Ref<Node> pressed, dragged;
  Vec2 start{}, last{};
  bool isDragging = false;
};

bool isOverControl = false;
Ref<Node> hovered;
Press press;

template <class Handler>
Handler* AsLive(Component& component) {
  return component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
  const auto handles = [](const auto& component) { return AsLive<Handler>(*component) != nullptr; };
  while (node && std::ranges::none_of(node->Components(), handles)) node = node->Parent();
  return node;
}

template <class Handler>
void Send(Ref<Node> node, void (Handler::*event)()) {
  // A handler may change the component list or destroy the node, so both are looked at again
  // before each step.
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    if (Handler* handler = AsLive<Handler>(component)) RunGuarded(&component, [&] { (handler->*event)(); });
  }
}

void FollowDrag(Vec2 position) {
  if (!press.dragged || position == press.last) return;
  press.last = position;
  if (!press.isDragging) {
    // Measured from where the press began, so slow movement adds up to a drag too. The frame that
    // passes the threshold sends OnBeginDrag and then OnDrag.
    if (glm::distance(position, press.start) < DRAG_THRESHOLD) return;
    press.isDragging = true;
    Send(press.dragged, &DragHandler::OnBeginDrag);
  }
  Send(press.dragged, &DragHandler::OnDrag);
}

void EndPress() {
  // The press is cleared before any handler runs; the events below work from the copy.
  const Press ended = std::exchange(press, {});
  // Dragging a list by a button inside it ends here with two different nodes, and the button gets
  // no click. A node that handles both keeps its click.
  const bool wasTaken = ended.isDragging && ended.dragged != ended.pressed;
  Send(ended.pressed, &PointerHandler::OnPointerUp);
  if (ended.pressed == hovered && !wasTaken) Send(ended.pressed, &PointerHandler::OnPointerClick);
  if (ended.isDragging) Send(ended.dragged, &DragHandler::OnEndDrag);
}

}  // namespace

bool Ui::IsPointerOverControl() { return isOverControl; }

void Ui::DispatchPointer() {
  const Vec2 position = Input::PointerPosition();
  const Ref<Widget> control = Widget::ControlAt(position);
  const Ref<Node> node = control ? &control->GetNode() : nullptr;
  isOverControl = static_cast<bool>(control);

  if (const Ref<Node> target = NearestWith<PointerHandler>(node); target != hovered) {
    // The new target is stored before the old one hears of its exit.
    Send(std::exchange(hovered, target), &PointerHandler::OnPointerExit);
    Send(target, &PointerHandler::OnPointerEnter);
  }
  if (Input::PointerWentDown()) {
    // The pressed node is the one just entered; the drag handler is sought separately from the
    // same control and may sit higher up.
    press = {hovered, NearestWith<DragHandler>(node), position, position};
    Send(press.pressed, &PointerHandler::OnPointerDown);
  }
  FollowDrag(position);
  if (Input::PointerWentUp()) EndPress();
}

void Ui::Reset() {
  isOverControl = false;
  hovered = {};
  press = {};
}
