/*
 * Builds a shaded, clickable picture under its node at creation and passes its clicks on to
 * onClicked.
 */
#include "toolkit/widgets/dark_bg.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"

namespace {

constexpr Color SHADE = BLACK.WithAlpha(0.6f);
constexpr float SCREENS_ACROSS = 2;

}  // namespace

void DarkBG::Describe(Fields& fields) { fields.Optional("onClicked", onClicked); }

void DarkBG::OnCreate() {
  const Ref<Node> dark = Node::Create("dark", GetNode());
  // Being first among the siblings keeps it behind the node's other children, which then get their
  // touches before it.
  dark->SetSiblingIndex(0);
  dark->SetScale(SCREENS_ACROSS);

  const Ref<Image> image = dark->Add<Image>();
  image->SetSize(SCREEN_SIZE);
  image->color = SHADE;
  image->catchesTouches = true;
  dark->Add<Button>()->onClick.Add(this, [this] { onClicked.Raise(); });
}
