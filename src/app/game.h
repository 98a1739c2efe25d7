#pragma once

#include "app/desktop_plugin.h"
#include "app/settings.h"

// Turns a running Engine into this game: its components, its settings and its plug-in, with all
// process-wide state as in a new process. Make it after the Engine, then load FIRST_SCENE.
class Game {
 public:
  static constexpr const char* FIRST_SCENE = "Intro";

  explicit Game(Settings settings = LoadSettings());
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

 private:
  DesktopPlugin _plugin;
};
