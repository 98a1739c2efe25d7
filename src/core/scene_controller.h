#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scenes.h"
#include "modules/common/singleton.h"

// Changes scenes in two calls: prepare the next one while a fade runs, then let it in.
class SceneController final : public PersistentSingleton<SceneController> {
 public:
  static SceneController& instance() { return Instance(); }

  // Loads a scene and holds it back. It replaces one that is held, and clears both events.
  void LoadSceneReady(std::string_view name);

  // Lets the prepared scene in; any other name does nothing. `action` runs in the new scene, so its
  // owner must outlive the old one: the controller itself will do.
  void LoadScene(std::string_view name, Callback<> action = {});

  // From a preparation until that scene is in.
  bool IsChangingScene() const { return op && op->progress < 1; }

  Event<> onLoadSceneReady;
  Event<> onLoadScene;

 private:
  Routine LoadSceneReadyRoutine(std::shared_ptr<SceneLoad> load);

  std::string sceneName;
  std::shared_ptr<SceneLoad> op;
};
