#include "engine/scene/scenes.h"

#include <future>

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

// Adds the field of each figure that a plan shows, in the plan's order.
void FindFigures(const NodePlan& plan, std::vector<const Data*>& fields) {
  for (const NodePlan::ComponentPlan& component : plan.components) {
    if (component.type != &ComponentType::Of<SkeletonAnimation>()) continue;
    const auto field = std::ranges::find(component.fields.rbegin(), component.fields.rend(), "data", &Data::Key);
    if (field != component.fields.rend() && (*field)->Is(Data::Kind::Text)) fields.push_back(*field);
  }
  for (const NodePlan& child : plan.children) FindFigures(child, fields);
}

// Figures are read ahead, each once, in the plan's order, so that the first that cannot be read is the mistake
// reported, at its field. One thread reads them all: a second one saved no time, as both wait on the one heap and
// the pictures' list, and the pieces of the rigs that both took from the heap at once left it a megabyte or two
// larger after some scenes.
void ReadFigures(const std::vector<const Data*>& fields) {
  for (const Data* field : fields) {
    try {
      SkeletonData::Load(field->AsText());
    } catch (const EngineError& error) {
      field->Fail(error.what());
    }
  }
}

NodePlan PlanScene(const std::string& name) {
  NodePlan plan;
  plan.Apply(Resources::Document("Scenes/" + name));
  if (!plan.components.empty()) plan.components.front().where->Fail("a scene's components go on its children");
  SkeletonData::ClearCache();  // the old scene holds on to those that it shows
  std::vector<const Data*> figures;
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
