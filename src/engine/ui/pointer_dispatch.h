#pragma once

// The engine's side of pointer_handler.h.
namespace Ui {

// Tells the handlers what the pointer did in this frame.
void DispatchPointer();
void Reset();

}  // namespace Ui
