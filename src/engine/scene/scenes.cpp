#include "engine/scene/scenes.h"

#include <exception>
#include <future>
#include <unordered_set>

#include "engine/base/crew.h"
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

// Reading figures is most of the work of building a scene, so it is done ahead, each figure once, on two
// threads where the painter's two leave them free. Each holds the tree of a figure's file while it reads, a
// few megabytes for a hero, so four threads held some 15 MB more at a scene's change to save 50 ms. The first
// figure in the plan's order that cannot be read is the mistake reported, at its field.
void ReadFigures(const std::vector<const Data*>& fields) {
  constexpr int MOST_THREADS = 2;
  std::vector<const Data*> figures;
  std::unordered_set<std::string_view> named;
  for (const Data* field : fields) {
    if (named.insert(field->AsText()).second) figures.push_back(field);
  }
  std::vector<std::exception_ptr> failures(figures.size());
  Crew crew(std::clamp(Crew::AvailableProcessors() - Crew::DRAWING_THREADS, 1, MOST_THREADS));
  crew.Run(figures.size(), [&](std::size_t i) {
    try {
      SkeletonData::Load(figures[i]->AsText());
    } catch (...) {
      failures[i] = std::current_exception();
    }
  });
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (!failures[i]) continue;
    try {
      std::rethrow_exception(failures[i]);
    } catch (const EngineError& error) {
      figures[i]->Fail(error.what());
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
