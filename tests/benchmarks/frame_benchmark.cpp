// What a crowded frame costs the engine: the whole step and the recording of the draw list, but
// not the graphics driver. The argument is the size of the crowd in percent. A larger crowd spreads
// over a larger stage, as a longer level would, so that each trigger meets as many others: crammed
// into one screen, the touching pairs alone would grow with the square of the count.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "support/baked_data.h"

namespace {

constexpr int SPRITES = 2000;
constexpr int SKELETONS = 30;
constexpr int TWEENS = 500;
constexpr int TRIGGERS = 100;
constexpr int SORTING_ORDERS = 20;
constexpr int WARM_UP_FRAMES = 60;

// The stage's size in screens, along each side.
float stageSpan = 1;

Vec2 Anywhere() { return Vec2(Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)) * SCREEN_SIZE * stageSpan; }

template <class T>
Ref<T> Scatter(Ref<Node> parent) {
  const Ref<Node> node = Node::Create("Extra", parent);
  node->SetPosition(Anywhere());
  return node->Add<T>();
}

void Wander(NodeArg node) {
  Tween(node).Move(Anywhere(), Random::Range(2.0f, 4.0f)).With(Ease::InOutSine).Loops(FOREVER, LoopType::Yoyo);
}

void BuildCrowd(int percent) {
  const auto share = [percent](int count) { return count * percent / 100; };
  stageSpan = std::sqrt(static_cast<float>(percent) / 100);
  const Ref<Node> stage = Node::Create("Stage");
  stage->Add<Camera>();
  for (int i = 0; i < share(SPRITES); ++i) {
    const Ref<SpriteRenderer> star = Scatter<SpriteRenderer>(stage);
    star->sprite = Sprite::Load("Images/Effect/star_yellow");
    star->order = Random::Range(0, SORTING_ORDERS);
    if (i < share(TWEENS)) Wander(star);
  }
  for (int i = 0; i < share(SKELETONS); ++i) {
    const Ref<SkeletonAnimation> figure = Scatter<SkeletonAnimation>(stage);
    figure->SetData(SkeletonData::Load("Skeletons/Character/surri"));
    figure->order = Random::Range(0, SORTING_ORDERS);
    figure->Loop("run");
  }
  for (int i = 0; i < share(TRIGGERS); ++i) {
    const Ref<CircleCollider> trigger = Scatter<CircleCollider>(stage);
    trigger->radius = 20;
    Wander(trigger);
  }
}

void CrowdedFrame(benchmark::State& state) {
  Engine engine({.resourceFolder = BakedDataFolder()});
  BuildCrowd(static_cast<int>(state.range()));
  for (int i = 0; i < WARM_UP_FRAMES; ++i) engine.Step();
  DrawList list;
  for ([[maybe_unused]] auto frame : state) {
    engine.Step();
    list.RecordScene(1);
  }
  state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
  state.SetComplexityN(state.range());
}

BENCHMARK(CrowdedFrame)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
