#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/texture.h"

class Engine;

struct WindowOptions {
  std::string title;
  bool fullscreen = false;

  // 1280 x 720 pixels that nobody sees, and that need no display.
  bool offscreen = false;
};

// Shows the running Engine's scene in a centred 16:9 viewport. There is one at a time.
class Window {
 public:
  // Throws an EngineError of one line when there is no display or no OpenGL ES 2.
  explicit Window(const WindowOptions& options);
  ~Window();

  // Draws the scene as it is now. The driver may still be at work on return.
  void Draw();
  void WaitUntilDrawn();
  int DrawCalls() const;  // of the last drawing

  // The viewport as last drawn, until it is presented.
  Texture ReadPixels() const;
  void SavePng(const std::filesystem::path& file) const;  // throws when it cannot

  // Puts the drawing on the display.
  void Present();

  // Feeds the mouse, the first finger and Escape to Input. Closing the window quits the application.
  void PollEvents();
  bool IsMinimised() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

// Plays in real time, with sound, until the application quits. Throws if a file of the game is missing
// or a scene cannot be loaded, since there would be nothing to play.
void Run(Engine& engine, Window& window);
