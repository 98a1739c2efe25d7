/*
 * Turns SDL's mouse, touch and window events into the single pointer that Input knows. Handle
 * converts each position into a share of the game's screen, and Feed decides whether the source
 * may act.
 */
#include "engine/platform/pointer_feed.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

void PointerFeed::Handle(const SDL_Event& event, Vec2 windowSize, Rect screen) {
  // On a screen from x = 100 to 500, a point at 200 gives (200 - 100) / 400 = 0.25.
  const auto shareAt = [&](Vec2 point) { return (point - screen.min) / screen.Size(); };
  const auto feedFinger = [&](Act act) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // SDL gives finger positions as shares of the window, unlike the mouse's.
    Feed({touch.touchId, touch.fingerId}, act, shareAt(Vec2(touch.x, touch.y) * windowSize));
  };
  const auto feedButton = [&](Act act) {
    if (event.button.button == SDL_BUTTON_LEFT) Feed({}, act, shareAt({event.button.x, event.button.y}));
  };
  switch (event.type) {
    case SDL_FINGERDOWN:
      return feedFinger(Act::Press);
    case SDL_FINGERMOTION:
      if (_holder) feedFinger(Act::Move);
      return;
    case SDL_FINGERUP:
      return feedFinger(Act::Release);
    case SDL_MOUSEBUTTONDOWN:
      return feedButton(Act::Press);
    case SDL_MOUSEMOTION:
      return Feed({}, Act::Move, shareAt({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONUP:
      return feedButton(Act::Release);
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST && event.window.event != SDL_WINDOWEVENT_MINIMIZED) return;
      // The release may never arrive once the window has lost focus, which would leave the pointer
      // pressed.
      _holder.reset();
      return Input::ReleasePointer();
    default:
      return;
  }
}

// `share` runs from 0 to 1 across the screen, and down it.
void PointerFeed::Feed(Source source, Act act, Vec2 share) {
  // A second finger's press is dropped while the first holds the pointer. If it lifts after the
  // first, there is no holder, and its release is dropped too.
  if (_holder ? *_holder != source : act == Act::Release) return;
  // Moves before pressing, so that the press lands in the new place.
  Input::MovePointer(glm::clamp(Vec2(share.x, 1 - share.y), 0.0f, 1.0f) * SCREEN_SIZE);
  if (act == Act::Press) {
    _holder = source;
    Input::PressPointer();
  } else if (act == Act::Release) {
    _holder.reset();
    Input::ReleasePointer();
  }
}
