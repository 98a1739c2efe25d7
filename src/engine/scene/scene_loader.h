#pragma once

// The engine's side of Scenes::Load.
namespace SceneLoader {

void Reset(bool loadInBackground);

// Lets the pending scene in if it is ready and allowed. Only between two frames.
void Update();

}  // namespace SceneLoader
