#pragma once

// How the engine winds the clock that time.h shows.
namespace Clock {

void Reset();
void BeginFrame();

// Begins a fixed step if one is due. Once this has answered false, the frame's own time reads again.
bool NextFixedStep();

}  // namespace Clock
