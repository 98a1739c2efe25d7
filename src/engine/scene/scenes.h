#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/node.h"

// A scene on its way in.
class SceneLoad {
 public:
  static constexpr float READY = 0.9f;

  // 0 while its files are read, READY while it is held back, 1 once it is in.
  float progress = 0;
  bool allowActivation = true;
};

// One scene is loaded at a time. The change happens between two frames.
namespace Scenes {

// Starts to load "Scenes/<name>" in the background, in place of any load that is under way.
std::shared_ptr<SceneLoad> Load(std::string_view name);

const std::string& CurrentName();

// True while the old scene's objects are being destroyed.
bool IsUnloading();

// Raised when a scene has come in and its OnCreate steps have run.
inline Event<const std::string&> cameIn;

// The parent of all top-level nodes, kept ones included. Only for searching and walking.
Node& Root();

// The first T on a node that is switched on.
template <class T>
Ref<T> Find() {
  return Root().GetInChildren<T>();
}

}  // namespace Scenes
