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
    if (component->_live && component->_started) RunGuarded(component, [&] { (component->*step)(); });
  }
}

void World::StartNewComponents() {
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
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
    _liveIsStale = true;
  }
}

void World::Unload(bool keptOnesToo) {
  _unloading = true;
  // The whole scene goes dark before any of it is freed, so its parts can still take leave of each other.
  for (const Ref<Node>& node : _root->Children()) {
    if (node->_persistent && !keptOnesToo) continue;
    node->SetActive(false);
    node->Destroy();
  }
  DestroyDoomed();
  _unloading = false;
}

void World::DestroyNow(Node& node) {
  node.SetActive(false);
  std::vector<Component*> components;
  node.Walk([&](Node& below) {
    for (const auto& component : below._components) components.push_back(component.get());
    return true;
  });
  for (Component* component : components) Finish(*component);
  node.Detach();
}

void World::DestroyNow(Component& component) {
  component.SetEnabled(false);
  Finish(component);
  std::erase_if(component._node->_components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::Finish(Component& component) {
  component._destroyed = true;
  if (component._created) RunGuarded(&component, [&] { component.OnDestroy(); });
}
