/*
 * Drives the game until it quits: polls the window, runs the fixed steps that real time calls for,
 * draws once and sleeps until the next step is due. `due` advances by exactly one FRAME a step, so
 * late wake-ups do not add up.
 */
#include <chrono>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/base/diagnostics.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/typesetter.h"
#include "engine/resources/index.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scenes.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr auto FRAME = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<float>(Time::FRAME));
constexpr auto MINIMISED_NAP = std::chrono::milliseconds(100);

// A machine that falls further behind than this plays slower instead.
constexpr int MAX_STEPS_PER_DRAWING = 4;

}  // namespace

void Run(Engine& engine, Window& window) {
  Resources::RequireAllFiles();
  OpenTypeface();
  const Object listener;
  std::string lastFault;  // the reason why a scene cannot be loaded, when one cannot
  Diagnostics::faulted.Add(&listener, [&lastFault](std::string_view fault) { lastFault = fault; });
  AudioDevice audio;
  std::string shownScene;
  WallClock::time_point due = WallClock::now();
  for (window.PollEvents(); !Application::IsQuitting(); window.PollEvents()) {
    if (window.IsMinimised()) {
      audio.Suspend();
      std::this_thread::sleep_for(MINIMISED_NAP);
      // Otherwise the nap would count as lag and be made up in a burst of steps.
      due = WallClock::now();
      continue;
    }

    const auto now = WallClock::now();
    // When ten frames behind, `due` jumps to three frames before now. The loop then steps at -3,
    // -2, -1 and 0, which makes four.
    due = std::max(due, now - FRAME * (MAX_STEPS_PER_DRAWING - 1));
    do {
      engine.Step();
      // HasFailed says only that loading failed; the reason comes from the fault recorded last.
      if (SceneLoader::HasFailed()) throw EngineError("a scene cannot be loaded: " + lastFault);
      audio.Update();
      due += FRAME;
    } while (due <= now && !Application::IsQuitting());

    window.Draw();
    window.Present();
    // The assignment inside the call makes each change of scene log once.
    if (shownScene != Scenes::CurrentName()) Log::Info("showing {}", shownScene = Scenes::CurrentName());
    std::this_thread::sleep_until(due);
  }
}
