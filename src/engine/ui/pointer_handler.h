#pragma once

// Mix this into a component to hear of the pointer on interface elements. An event goes to the
// handlers on the topmost element that catches touches, or else on its nearest ancestor that has any.
class PointerHandler {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}     // to whoever had the press, wherever the pointer is now
  virtual void OnPointerClick() {}  // after OnPointerUp, when released over the same element

 protected:
  ~PointerHandler() = default;
};

// The same for drags, which look for their own nearest handler. A drag that another node takes
// cancels the click.
class DragHandler {
 public:
  virtual void OnBeginDrag() {}
  virtual void OnDrag() {}
  virtual void OnEndDrag() {}

 protected:
  ~DragHandler() = default;
};

namespace Ui {

// Whether an element that catches touches lies under the pointer. The answer is taken when the
// frame begins, so a button that hides itself still shields that frame's touch.
bool IsPointerOverControl();

}  // namespace Ui
