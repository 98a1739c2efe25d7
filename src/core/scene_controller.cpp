/*
 * Runs one scene load at a time, held back until LoadScene names it. A routine watches the
 * progress and raises one event when the scene is ready and another when it is in.
 */
#include "core/scene_controller.h"

void SceneController::LoadSceneReady(std::string_view name) {
  op = Scenes::Load(name);
  op->allowActivation = false;
  sceneName = name;
  onLoadSceneReady.Clear();
  onLoadScene.Clear();
  RestartRoutine(&SceneController::LoadSceneReadyRoutine, op);
}

void SceneController::LoadScene(std::string_view name, Callback<> action) {
  if (!op || name != sceneName) return;
  // Added before the scene is let in, so the event cannot be raised without it.
  onLoadScene.Add(std::move(action));
  op->allowActivation = true;
}

Routine SceneController::LoadSceneReadyRoutine(std::shared_ptr<SceneLoad> load) {
  constexpr float IS_IN = 0.99f;
  while (load->progress < SceneLoad::READY) co_await NextFrame();
  onLoadSceneReady.Raise();
  while (load->progress < IS_IN) co_await NextFrame();
  onLoadScene.Raise();
}
