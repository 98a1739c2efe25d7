#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class PhysicsWorld;
class World;

struct EngineOptions {
  std::filesystem::path resourceFolder;    // what the bake wrote; empty for none
  std::filesystem::path playerDataFolder;  // preferences and downloads; empty keeps nothing
  std::string systemLanguage = "English";
  std::function<void(const std::string& url)> openUrl;  // unset, addresses go nowhere
  std::uint32_t seed = 1;

  // Off, a scene is read within one frame, so that runs repeat exactly.
  bool loadInBackground = false;
};

// The running game, without a window or a clock of its own. There is one at a time, and the
// engine's free functions act on it.
class Engine {
 public:
  // Throws an EngineError when the resources cannot be opened.
  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Plays one frame: a scene change that is due, input, fixed steps with physics and contacts,
  // start steps, every-frame steps, tweens, routines, late steps, deferred destruction.
  void Step();

 private:
  std::unique_ptr<PhysicsWorld> _physics;
  std::unique_ptr<World> _world;
};
