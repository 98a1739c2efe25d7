#pragma once

// The engine's side of input.h.
namespace Input {

// Lets the game see what was fed since the last frame, up to the first press or release.
void BeginFrame();
void Reset();

}  // namespace Input
