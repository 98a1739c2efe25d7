#include "engine/scene/scenes.h"

#include <future>

#include "engine/scene/node_builder.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace {

struct PendingScene {
  std::string name;
  std::shared_ptr<SceneLoad> load;
  std::future<NodePlan> plan;
};

bool inBackground = false;
std::optional<PendingScene> pending;
std::string currentName;
std::function<bool(const std::string&)> readyTest;

NodePlan PlanScene(const std::string& name) {
  NodePlan plan;
  plan.Apply(Resources::Document("Scenes/" + name));
  if (!plan.components.empty()) plan.components.front().where->Fail("a scene's components go on its children");
  return plan;
}

void Activate(PendingScene scene) {
  const NodePlan plan = scene.plan.get();
  World& world = World::Current();
  world.Unload(false);
  currentName = scene.name;
  NodeBuilder::Build(plan.children, world.Root());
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
}

void SceneLoader::Update() {
  if (!pending || pending->plan.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
  if (inBackground && readyTest && !readyTest(pending->name)) return;
  pending->load->progress = SceneLoad::READY;
  if (pending->load->allowActivation) RunGuarded(nullptr, [] { Activate(*std::exchange(pending, std::nullopt)); });
}

std::optional<std::string> SceneLoader::Incoming() { return pending ? std::optional(pending->name) : std::nullopt; }

void SceneLoader::SetReadyTest(std::function<bool(const std::string&)> test) { readyTest = std::move(test); }
