/*
 * Owns the root node and drives the components through their steps. Changes in the tree only mark
 * the flat list of live components as stale, and the next step gathers it anew in one walk.
 * Destruction is put off in a similar way: doomed objects are queued, and DestroyDoomed gives them
 * their last steps and then frees them.
 */
#include "engine/scene/world.h"

#include "engine/base/diagnostics.h"

namespace {

World* current = nullptr;

}  // namespace

World::World() : _root(new Node) {
  _root->_activeInHierarchy = true;
  current = this;
}

World::~World() {
  _root.reset();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw EngineError("no engine is running");
  return *current;
}

void World::NoteLiveComponent(const Component& component) {
  _liveIsStale = true;
  if (!component._started) _startsAreDue = true;
}

void World::CollectLive() {
  if (!std::exchange(_liveIsStale, false)) return;
  _live.clear();
  _root->Walk([this](Node& node) {
    for (const auto& component : node._components) {
      if (component->_live) _live.push_back(component.get());
    }
    return node._active;
  });
}

void World::RunStep(void (Component::*step)()) {
  CollectLive();
  for (Component* component : _live) {
    // Tested again for each component, since an earlier one's step may have switched it off. One
    // that has not been started gets no steps yet.
    if (component->_live && component->_started) RunGuarded(component, [&] { (component->*step)(); });
  }
}

void World::StartNewComponents() {
  // The flag is cleared before the pass, so an OnStart that brings in new components sets it again
  // and causes another pass.
  while (std::exchange(_startsAreDue, false)) {
    CollectLive();
    for (Component* component : _live) {
      if (!component->_live || component->_started) continue;
      component->_started = true;
      Diagnostics::componentStarted.Raise(*component);
      RunGuarded(component, [&] { component->OnStart(); });
    }
  }
}

void World::DestroyDoomed() {
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    // Emptying the queues first lets a last step doom more objects, which wait for the next round.
    const auto components = std::exchange(_doomedComponents, {});
    const auto nodes = std::exchange(_doomedNodes, {});
    // None is freed before all have had their last steps, so they can still take leave of each other.
    for (const Ref<Component>& component : components) {
      if (component) Finish(*component);
    }
    for (const Ref<Node>& node : nodes) {
      if (node) Finish(*node);
    }
    for (const Ref<Component>& component : components) {
      if (component) Free(*component);
    }
    for (const Ref<Node>& node : nodes) {
      if (node) Free(*node);
    }
    _liveIsStale = true;
  }
}

void World::Unload(bool keptOnesToo) {
  // What the last steps leave behind belongs to the old scene too.
  constexpr int MAX_SWEEPS = 8;
  _unloading = true;
  for (int sweep = 0; sweep < MAX_SWEEPS; ++sweep) {
    for (const Ref<Node>& node : _root->Children()) {
      if (node->_persistent && !keptOnesToo) continue;
      node->SetActive(false);
      node->Destroy();
    }
    DestroyDoomed();
  }
  _unloading = false;
}

void World::Finish(Node& node) {
  node.SetActive(false);
  // Last steps may move nodes into the branch and out of it.
  std::vector<Component*> unfinished;
  do {
    unfinished.clear();
    node.Walk([&](Node& below) {
      for (const auto& component : below._components) {
        if (!component->_finished) unfinished.push_back(component.get());
      }
      return true;
    });
    for (Component* component : unfinished) {
      // An earlier OnDestroy may have moved this component's node out of the branch, and then it
      // must not be finished with it.
      if (component->_node->IsWithin(node)) Finish(*component);
    }
  } while (!unfinished.empty());
}

void World::Finish(Component& component) {
  if (std::exchange(component._finished, true)) return;
  component._destroyed = true;
  component.Refresh();
  if (component._created) RunGuarded(&component, [&] { component.OnDestroy(); });
}

void World::Free(Node& node) {
  // Last steps of other doomed objects may have moved nodes into the branch since it was first
  // finished.
  Finish(node);
  node.Detach();
}

void World::Free(Component& component) {
  auto& siblings = component._node->_components;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Held until the end of the function, so the list is whole again when the destructor runs.
  const std::unique_ptr<Component> freed = std::move(*place);
  siblings.erase(place);
}
