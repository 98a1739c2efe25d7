#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/base/math.h"

// Makes one pointer of the mouse and the touch screen: whichever pressed first has it until it lets
// go. For the engine's own use.
class PointerFeed {
 public:
  // `screen` is where the game's screen lies in a window of `windowSize`, with y down.
  void Handle(const SDL_Event& event, Vec2 windowSize, Rect screen);

 private:
  // The mouse, or a finger on some device.
  struct Source {
    SDL_TouchID device = SDL_MOUSE_TOUCHID;
    SDL_FingerID finger = 0;

    bool operator==(const Source&) const = default;
  };
  enum class Act { Move, Press, Release };

  void Feed(Source source, Act act, Vec2 share);

  std::optional<Source> _holder;
};
