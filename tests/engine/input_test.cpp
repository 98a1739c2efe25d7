/*
 * Feeds pointer, finger, mouse and key input to the engine, directly or as SDL events through a
 * window, and checks what the game then sees frame by frame. Input waits until Step begins the
 * next frame, so tests send first and then ask.
 */
#include <SDL2/SDL_events.h>

#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace {

class InputTest : public EngineTest {
 protected:
  // What the game sees in the next frame.
  std::string NextFrame() {
    Step();
    // Down and up are asked before held, so a frame with a change is never reported as merely
    // held.
    const char* state = Input::PointerWentDown() ? "down"
                        : Input::PointerWentUp() ? "up"
                        : Input::PointerIsHeld() ? "held"
                                                 : "free";
    return fmt::format("{} {:.0f} {:.0f}", state, Input::PointerPosition().x, Input::PointerPosition().y);
  }
};

TEST_F(InputTest, QuickTapsArriveOneChangeAFrameWhereTheyHappened) {
  for (const float x : {10.0f, 20.0f}) {
    Input::MovePointer({x, 1});
    Input::PressPointer();
    Input::MovePointer({x, 2});
    Input::ReleasePointer();
  }
  // A release without a press must not add another "up" to the frames below.
  Input::ReleasePointer();
  EXPECT_FALSE(Input::PointerIsHeld());
  for (const char* expected : {"down 10 1", "up 10 2", "down 20 1", "up 20 2", "free 20 2"}) {
    EXPECT_EQ(NextFrame(), expected);
  }
}

class WindowInputTest : public InputTest {
 protected:
  WindowInputTest() { window.PollEvents(); }

  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    window.PollEvents();
  }
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    // Fingers are placed in fractions of the window, from the top: (0.25, 0.25) becomes x 320 and
    // y 0.75 * 720 = 540.
    Send({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}});
  }

  Window window{{.offscreen = true}};
};

TEST_F(WindowInputTest, OnlyTheFirstFingerCounts) {
  Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f);
  EXPECT_EQ(NextFrame(), "down 320 540");
  Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);
  Finger(SDL_FINGERDOWN, 3, 0.8f, 0.8f);
  Finger(SDL_FINGERUP, 2, 0.9f, 0.9f);
  Send({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
  EXPECT_EQ(NextFrame(), "held 320 540");
  Finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
  EXPECT_EQ(NextFrame(), "up 640 360");
  // Finger 3 is still down, but does not take over from the first.
  Finger(SDL_FINGERMOTION, 3, 0.7f, 0.7f);
  Finger(SDL_FINGERUP, 3, 0.7f, 0.7f);
  EXPECT_EQ(NextFrame(), "free 640 360");
}

TEST_F(WindowInputTest, LosingFocusReleasesAndEscapeIsTheBackKey) {
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 20}});
  EXPECT_EQ(NextFrame(), "down 100 700");
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_EQ(NextFrame(), "up 100 700");
  EXPECT_TRUE(Input::BackKeyWentDown());
  // A key held down repeats, which is no new press.
  Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  Step();
  EXPECT_FALSE(Input::BackKeyWentDown());
}

}  // namespace
