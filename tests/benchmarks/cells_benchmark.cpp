// What a frame of large pictures that are mostly clear costs, as the opening shows them, drawn by their cells (1)
// or each as one quad (0), by the graphics driver (0) or the game's own painter (1), with the pictures that stay
// put from their imprints (0) or every one from its texels (1), which measures the raster alone. Run it with
// LP_NUM_THREADS=0 under taskset to hold the driver to a core, where it draws with the processor.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "support/baked_data.h"
#include "support/whole_picture.h"

namespace {

struct Placed {
  const char* picture;
  Vec2 at;
  float degrees;
};

// The room with its window, the rays turned behind the hero, and the plaza's arch and skyline.
constexpr Placed FRAME[] = {
    {"Images/Etc/alarm_room", {640, 360}, 0},
    {"Images/Etc/transform_rays", {640, 360}, -10},
    {"Images/Etc/plaza_skyline", {640, 500}, 0},
    {"Images/Game/rainbow_arch", {640, 300}, 0},
};

void PicturesDrawn(benchmark::State& state) {
  Engine engine({.resourceFolder = BakedDataFolder()});
  Window window{{.offscreen = true,
                 .redrawing = state.range(2) == 1 ? Redrawing::EVERYTHING : Redrawing::CHANGES,
                 .painting = state.range(1) == 1 ? Painting::PROCESSOR : Painting::DRIVER,
                 .countsFilledPixels = true}};
  const bool byCells = state.range(0) == 1;
  const Ref<Node> camera = Node::Create("Camera");
  camera->SetPosition({640, 360});
  camera->Add<Camera>();
  for (const Placed& placed : FRAME) {
    const Ref<Node> node = Node::Create("Picture");
    node->SetPosition(placed.at);
    node->SetRotation(placed.degrees);
    const SpritePtr sprite = Sprite::Load(placed.picture);
    if (byCells) {
      node->Add<SpriteRenderer>()->sprite = sprite;
    } else {
      node->Add<WholePicture>()->sprite = sprite;
    }
  }
  for (int i = 0; i < 5; ++i) window.DrawWhole();
  for ([[maybe_unused]] auto frame : state) {
    window.DrawWhole();
    benchmark::DoNotOptimize(window.ReadPixels());
  }
  state.counters["overdraw"] = window.Overdraw();
}

BENCHMARK(PicturesDrawn)
    ->ArgsProduct({{0, 1}, {0, 1}, {0}})
    ->ArgsProduct({{0, 1}, {1}, {1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
