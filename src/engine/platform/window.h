#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/texture.h"

class Engine;

// How much of each frame is drawn. The pixels are the same either way.
enum class Redrawing {
  CHANGES,            // only where the frame changed, kept in the window's pixels where they last, else in a frame of
                      // the game's own
  CHANGES_OWN_FRAME,  // only where it changed, always in a frame of the game's own
  EVERYTHING,         // every layer of every frame, each picture from its texels, which asks the least of the driver
};

// What makes the pixels.
enum class Painting {
  CHOSEN,     // a graphics card's driver where there is one, else the processor
  DRIVER,     // OpenGL ES 2, whether a card or the processor renders it, where it works; else the processor
  PROCESSOR,  // the game's own drawing, quicker than a driver's on the processor
};

struct WindowOptions {
  std::string title;
  bool fullscreen = false;

  // 1280 x 720 pixels that nobody sees, and that need no display.
  bool offscreen = false;

  Redrawing redrawing = Redrawing::CHANGES;
  Painting painting = Painting::CHOSEN;

  // Counts the pixels that each drawing fills, for Overdraw(), which costs a little of every frame.
  bool countsFilledPixels = false;
};

// Shows the running Engine's scene in a centred 16:9 viewport. There is one at a time.
class Window {
 public:
  // Throws an EngineError of one line when there is no display. Where OpenGL ES 2 fails, in its window, its
  // context or its shaders, the game's own painter draws instead, and the log says why in a warning. Nothing is
  // shown until the painter works.
  explicit Window(const WindowOptions& options);
  ~Window();

  // Draws the scene as it is now, where it changed since the last drawing. The driver may still be at work on
  // return.
  void Draw();
  void DrawWhole();  // every layer, whatever changed, as a driver that keeps no frame needs
  void WaitUntilDrawn();
  int DrawCalls() const;  // of the last drawing, as if it were drawn whole
  bool IsPaintedByProcessor() const;

  // Pixels that the last drawing filled, layer over layer, for each pixel of the viewport, in a window that
  // counts them; else 0.
  double Overdraw() const;

  // The viewport as last drawn, until it is presented.
  Texture ReadPixels() const;
  void SavePng(const std::filesystem::path& file) const;  // throws when it cannot

  // Puts the drawing on the display, if it changed anything.
  void Present();

  // Feeds the mouse, the first finger and Escape to Input. Closing the window quits the application.
  void PollEvents();
  bool IsMinimised() const;

 private:
  struct Parts;
  void Paint(bool whole);
  void ShowProcessorFrame();

  std::unique_ptr<Parts> _parts;
};

// Plays in real time, with sound, until the application quits. Throws if a file of the game is missing
// or a scene cannot be loaded, since there would be nothing to play.
void Run(Engine& engine, Window& window);
