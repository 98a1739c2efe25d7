/*
 * Takes pointer events from the interface and from colliders alike: the collider handlers call the
 * interface ones, so both follow the same path into Note. Drags are passed on and do not touch the
 * button's state.
 */
#pragma once

#include "engine/base/event.h"
#include "engine/physics/physics.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/scroll_view.h"

// A button, on an interface element or a collider, that clicks and grows while it is pressed. Drags
// go on to the scroll view around it.
class DravoButton final : public Component, public PointerHandler, public DragHandler, public ColliderPointerHandler {
 public:
  enum class EButtonType { None, ColorTint, SpriteSwap, Animation };

  void Describe(Fields& fields) override;

  void OnPointerDown() override { Note(_isPressed, true); }
  void OnPointerUp() override { Note(_isPressed, false); }
  void OnPointerEnter() override { Note(_onHover, true); }
  void OnPointerExit() override { Note(_onHover, false); }

  void OnMouseDown() override { OnPointerDown(); }
  void OnMouseUp() override { OnPointerUp(); }
  void OnMouseEnter() override { OnPointerEnter(); }
  void OnMouseExit() override { OnPointerExit(); }

  void OnBeginDrag() override;
  void OnDrag() override;
  void OnEndDrag() override;

  EButtonType transition = EButtonType::None;
  // Looked at only when a pointer event arrives; setting it does not by itself change the state or
  // the scale.
  bool interactable = true;
  bool playClickSound = true;
  // A factor on the scale the node had at creation: 2 becomes 2.2 while pressed.
  float pressedScale = 1.1f;
  float duration = 0.1f;
  // Found among the node's parents at creation, and null if there is none.
  Ref<ScrollView> ScrollRectParent;
  Callback<> onClick;

 private:
  enum class SelectionState { Normal, Pressed, Disabled };

  void OnCreate() override;
  void Note(bool& flag, bool value);

  Vec2 _originScale{1, 1};
  bool _isPressed = false;
  bool _onHover = false;
  SelectionState _curState = SelectionState::Normal;
};
