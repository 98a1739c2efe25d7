/*
 * Gives interface elements their rectangle, drawing order, clipping and touch lookup. Enabled
 * widgets enter a shared list, which ControlAt searches for the topmost one under a point. Order
 * comes from the nearest canvas and then the position in the hierarchy, and clipping from the
 * scroll views above.
 */
#include "engine/ui/widget.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace {

constexpr Vec2 DEFAULT_SIZE{100, 100};

std::vector<Ref<Widget>> liveWidgets;

// Of two elements, the one with the greater place is drawn later.
std::vector<int> PlaceOf(const Widget& widget) {
  // Built from the node up to its root and then reversed, so the canvas order is compared first
  // and sibling indices follow from the root down. {500, 0, 2} comes before {500, 0, 2, 1}: a
  // child draws over its parent.
  std::vector<int> place;
  for (Ref<Node> node = widget.GetNode(); node; node = node->Parent()) place.push_back(node->SiblingIndex());
  place.push_back(widget.SortingOrder());
  std::ranges::reverse(place);
  return place;
}

Rect OnScreen(const Widget& widget) {
  const Affine toScreen = Camera::View() * widget.GetNode().WorldTransform();
  const Vec2 first = toScreen * widget.Bounds().min, second = toScreen * widget.Bounds().max;
  // The view may flip an axis, so the corners are sorted again.
  return {glm::min(first, second), glm::max(first, second)};
}

}  // namespace

void Widget::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("size", _size);
  fields.Optional("catchesTouches", catchesTouches);
}

Rect Widget::Bounds() const {
  const Vec2 half = _size.value_or(DEFAULT_SIZE) / 2.0f;
  return {-half, half};
}

// Bounds is virtual: without a set size, an image answers with its sprite's size.
Vec2 Widget::Size() const { return _size ? *_size : Bounds().Size(); }

int Widget::SortingOrder() const {
  const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
  return canvas ? canvas->order : Canvas::DEFAULT_ORDER;
}

std::optional<Rect> Widget::Clip() const {
  const Ref<Node> parent = GetNode().Parent();
  // The search starts at the parent, so a scroll view's own widget is not clipped by its own
  // window. Clip then calls itself on that window to take in the views further out.
  const Ref<ScrollView> view = parent ? parent->GetInParents<ScrollView>() : nullptr;
  const Ref<Widget> window = view ? view->GetNode().Get<Widget>() : nullptr;
  if (!window) return std::nullopt;
  const Rect own = OnScreen(*window), outer = window->Clip().value_or(own);
  const Vec2 corner = glm::max(own.min, outer.min);
  // Windows that don't overlap give an empty rectangle instead of an inverted one: 0 to 100 within
  // 150 to 200 becomes 150 to 150.
  return Rect{corner, glm::max(corner, glm::min(own.max, outer.max))};
}

Ref<Widget> Widget::ControlAt(Vec2 screen) {
  std::optional<Vec2> world;
  Ref<Widget> topmost;
  for (const Ref<Widget>& widget : liveWidgets) {
    if (!widget || !widget->catchesTouches) continue;
    if (!world) world = Camera::ScreenToWorld(screen);
    const Node& node = widget->GetNode();
    // A node scaled to zero has no inverse to bring the point into its space, so it is passed over
    // first.
    if (node.WorldTransform().Determinant() == 0 || !widget->Bounds().Contains(node.ToLocal(*world))) continue;
    if (const std::optional<Rect> clip = widget->Clip(); clip && !clip->Contains(screen)) continue;
    // On equal places, such as two widgets on one node, the one enabled later wins.
    if (!topmost || PlaceOf(*widget) >= PlaceOf(*topmost)) topmost = widget;
  }
  return topmost;
}

void Widget::OnEnable() { liveWidgets.emplace_back(this); }

void Widget::OnDisable() {
  // Sweeps out references that have gone empty as well.
  std::erase_if(liveWidgets, [this](const Ref<Widget>& widget) { return !widget || widget == this; });
}
