/*
 * Turns pointer and key reports, which may come at any moment, into answers that change only in
 * `BeginFrame`. Presses and releases queue up and are shown one per frame: a tap that starts and
 * ends between two frames is held in the first and up in the second.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>

#include "engine/input/input_frame.h"

namespace {

struct Pointer {
  Vec2 position{};
  bool isHeld = false;
};

// `fed` is the latest report and `seen` is what the game is told.
struct State {
  Pointer fed, seen;
  std::deque<Pointer> waiting;  // presses and releases, each where it happened
  bool wasHeld = false;
  bool backKeyFed = false, backKeySeen = false;
} state;

// A repeated press or release changes nothing and is not queued.
void Feed(bool isHeld) {
  if (std::exchange(state.fed.isHeld, isHeld) != isHeld) state.waiting.push_back(state.fed);
}

}  // namespace

namespace Input {

Vec2 PointerPosition() { return state.seen.position; }
bool PointerWentDown() { return state.seen.isHeld && !state.wasHeld; }
bool PointerIsHeld() { return state.seen.isHeld; }
bool PointerWentUp() { return !state.seen.isHeld && state.wasHeld; }
bool BackKeyWentDown() { return state.backKeySeen; }

void MovePointer(Vec2 screenPosition) { state.fed.position = screenPosition; }
void PressPointer() { Feed(true); }
void ReleasePointer() { Feed(false); }
void PressBackKey() { state.backKeyFed = true; }

void BeginFrame() {
  state.backKeySeen = std::exchange(state.backKeyFed, false);
  state.wasHeld = state.seen.isHeld;
  if (state.waiting.empty()) {
    state.seen = state.fed;
  } else {
    state.seen = state.waiting.front();
    state.waiting.pop_front();
  }
}

void Reset() { state = {}; }

}  // namespace Input
