#pragma once

#include "engine/base/math.h"

// One pointer (the mouse or the first finger) and the back key. The answers hold for a whole frame.
// Down and up never fall in one frame, and no quick tap is lost.
namespace Input {

Vec2 PointerPosition();  // on the screen (camera.h); it stays after a release
bool PointerWentDown();
bool PointerIsHeld();  // the frame of the press included
bool PointerWentUp();
bool BackKeyWentDown();

// The window and the playtest feed these; the game sees them from the next frame on.
void MovePointer(Vec2 screenPosition);
void PressPointer();
void ReleasePointer();
void PressBackKey();

}  // namespace Input
