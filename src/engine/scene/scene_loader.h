#pragma once

#include <functional>
#include <optional>
#include <string>

// The engine's side of Scenes::Load.
namespace SceneLoader {

void Reset(bool loadInBackground);

// Lets the pending scene in if it is ready and allowed. Only between two frames.
void Update();

// True while the files or the pictures of a scene are being read in the background.
bool IsBusy();

// Whether a scene could not be built. The reason was reported as a fault.
bool HasFailed();

// The name of the scene that is on its way in.
std::optional<std::string> Incoming();

// A scene that loads in the background is held back until this says that its pictures are ready.
void SetReadyTest(std::function<bool(const std::string& scene)> test);

}  // namespace SceneLoader
