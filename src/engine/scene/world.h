#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

// The tree of nodes, and the steps that the engine gives its components.
class World {
 public:
  World();
  ~World();

  static World& Current();
  Node& Root() const { return *_root; }

  void FixedUpdate() { RunStep(&Component::OnFixedUpdate); }
  void StartNewComponents();
  void Update() { RunStep(&Component::OnUpdate); }
  void LateUpdate() { RunStep(&Component::OnLateUpdate); }

  // What Node and Component tell it.
  void NoteLiveComponent(const Component& component);
  void NoteTreeChange() { _liveIsStale = true; }
  void Doom(Node& node) { _doomedNodes.emplace_back(node); }
  void Doom(Component& component) { _doomedComponents.emplace_back(component); }

  void DestroyDoomed();

  // Destroys every top-level node, or only those that are not kept across scenes.
  void Unload(bool keptOnesToo);
  bool IsUnloading() const { return _unloading; }

 private:
  void CollectLive();
  void RunStep(void (Component::*step)());
  static void Finish(Node& node);
  static void Finish(Component& component);
  static void Free(Node& node);
  static void Free(Component& component);

  std::unique_ptr<Node> _root;
  std::vector<Component*> _live;  // in scene order; safe to walk because destruction is deferred
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
  bool _liveIsStale = true;
  bool _startsAreDue = false;
  bool _unloading = false;
};
