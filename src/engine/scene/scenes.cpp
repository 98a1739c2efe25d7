#include "engine/scene/scenes.h"

#include <atomic>
#include <future>
#include <thread>

#include "engine/scene/node_builder.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

struct PendingScene {
  std::string name;
  std::shared_ptr<SceneLoad> load;
  std::future<NodePlan> plan;
};

bool inBackground = false;
bool hasFailed = false;
std::optional<PendingScene> pending;
std::string currentName;

// The fields that name a figure, each figure once, in the order of the plan.
void FindFigures(const NodePlan& plan, std::vector<std::pair<std::string, const Data*>>& figures) {
  for (const NodePlan::ComponentPlan& component : plan.components) {
    if (component.type != &ComponentType::Of<SkeletonAnimation>()) continue;
    const auto field = std::ranges::find(component.fields.rbegin(), component.fields.rend(), "data", &Data::Key);
    if (field == component.fields.rend() || !(*field)->Is(Data::Kind::Text)) continue;
    if (std::ranges::find(figures, (*field)->AsText(), &std::pair<std::string, const Data*>::first) == figures.end()) {
      figures.emplace_back((*field)->AsText(), *field);
    }
  }
  for (const NodePlan& child : plan.children) FindFigures(child, figures);
}

// Reading figures is most of the work of building a scene, so it is done ahead, on a few threads. The
// first figure that cannot be read fails the plan, as if they had been read one after another.
void ReadFigures(const std::vector<std::pair<std::string, const Data*>>& figures) {
  constexpr unsigned MOST_THREADS = 4;
  std::vector<std::string> errors(figures.size());
  std::atomic<std::size_t> next = 0;
  const auto read = [&] {
    for (std::size_t i = next++; i < figures.size(); i = next++) {
      try {
        SkeletonData::Load(figures[i].first);
      } catch (const EngineError& error) {
        errors[i] = error.what();
      }
    }
  };
  {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MOST_THREADS);
    std::vector<std::jthread> helpers;
    for (unsigned helper = 1; helper < std::min<std::size_t>(threads, figures.size()); ++helper)
      helpers.emplace_back(read);
    read();
  }
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (!errors[i].empty()) figures[i].second->Fail(errors[i]);
  }
}

NodePlan PlanScene(const std::string& name) {
  NodePlan plan;
  plan.Apply(Resources::Document("Scenes/" + name));
  if (!plan.components.empty()) plan.components.front().where->Fail("a scene's components go on its children");
  SkeletonData::ClearCache();  // the old scene holds on to those that it shows
  std::vector<std::pair<std::string, const Data*>> figures;
  FindFigures(plan, figures);
  std::vector<NodePlan> later(plan.readAhead.size());
  for (std::size_t i = 0; i < later.size(); ++i) {
    later[i].Apply(NodePlan::DocumentNamed(*plan.readAhead[i]));
    FindFigures(later[i], figures);
  }
  ReadFigures(figures);
  return plan;
}

void Activate(PendingScene scene) {
  hasFailed = true;  // unless nothing below throws
  const NodePlan plan = scene.plan.get();
  World& world = World::Current();
  world.Unload(false);
  currentName = scene.name;
  NodeBuilder::Build(plan.children, world.Root());
  hasFailed = false;
  scene.load->progress = 1;
  Scenes::cameIn.Raise(currentName);
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) {
  const auto policy = inBackground ? std::launch::async : std::launch::deferred;
  pending = {std::string(name), std::make_shared<SceneLoad>(), std::async(policy, PlanScene, std::string(name))};
  return pending->load;
}

const std::string& Scenes::CurrentName() { return currentName; }
bool Scenes::IsUnloading() { return World::Current().IsUnloading(); }
Node& Scenes::Root() { return World::Current().Root(); }

void SceneLoader::Reset(bool loadInBackground) {
  inBackground = loadInBackground;
  pending.reset();
  currentName.clear();
  hasFailed = false;
}

bool SceneLoader::HasFailed() { return hasFailed; }

void SceneLoader::Update() {
  if (!pending || IsBusy()) return;
  pending->load->progress = SceneLoad::READY;
  if (pending->load->allowActivation) RunGuarded(nullptr, [] { Activate(*std::exchange(pending, std::nullopt)); });
}

bool SceneLoader::IsBusy() {
  return pending && pending->plan.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

std::optional<std::string> SceneLoader::Incoming() { return pending ? std::optional(pending->name) : std::nullopt; }
