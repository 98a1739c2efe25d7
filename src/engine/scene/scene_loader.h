#pragma once

#include <optional>
#include <string>

// The engine's side of Scenes::Load.
namespace SceneLoader {

void Reset(bool loadInBackground);

// Lets the pending scene in if it is ready and allowed. Only between two frames.
void Update();

// True while a scene's files are being read in the background.
bool IsBusy();

// Whether a scene could not be built. The reason was reported as a fault.
bool HasFailed();

// The name of the scene that is on its way in.
std::optional<std::string> Incoming();

}  // namespace SceneLoader
