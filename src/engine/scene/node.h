#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Data;

// A scene object: a named place in the tree that carries components. Position, rotation and scale
// are local to the parent unless a name says "World". With no parent it lies at the scene's top.
class Node final : public Object {
 public:
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  // A copy of a stored template ("Templates/Game/Sun"). Throws when there is none.
  static Ref<Node> Instantiate(std::string_view templatePath, Ref<Node> parent = {});

  // Builds the node that `description` describes (docs/content.md).
  static Ref<Node> Build(const Data& description, Ref<Node> parent = {});

  // A copy of this branch with the same local values, named with the suffix "(Clone)". Components
  // keep their described fields, and references into the branch point into the copy.
  Ref<Node> Clone(Ref<Node> parent = {}) const;

  // Removes the branch at the end of the frame. Safe twice.
  void Destroy();
  bool IsDestroyed() const;

  // Moves the node to the top of the scene, where it outlives every scene change.
  void KeepAcrossScenes();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  bool NameContains(std::string_view text) const { return _name.find(text) != std::string::npos; }
  std::string Path() const override;

  // A tag is text; an enumeration stands for its member's name.
  void SetTag(std::string_view tag) { _tag = tag; }
  template <class E>
  requires std::is_enum_v<E>
  void SetTag(E tag) { _tag = EnumName(tag); }
  template <class E>
  bool HasTag(E tag) const {
    return _tag == EnumName(tag);
  }

  // Switching on runs OnCreate and OnEnable at once; switching off ends the branch's routines.
  void SetActive(bool active);
  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }

  // The tree

  enum class Keep { World, Local };

  Ref<Node> Parent() const;
  void SetParent(Ref<Node> parent, Keep keep = Keep::World);
  bool IsWithin(const Node& ancestor) const;  // true for the node itself
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<Node> Child(int index) const;             // throws when out of range
  std::vector<Ref<Node>> Children() const;      // a snapshot, safe while the tree changes
  Ref<Node> Find(std::string_view path) const;  // "Arm/Hand"; empty when there is none
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Calls `visit(Node&)` for this node and all below it, parents first, until it returns false for
  // a branch. The tree must not change meanwhile.
  template <class F>
  void Walk(F&& visit) {
    if (!visit(*this)) return;
    for (const auto& child : _children) child->Walk(visit);
  }

  // The transform

  Vec2 Position() const { return _position; }
  float X() const { return _position.x; }
  float Y() const { return _position.y; }
  void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition({x, _position.y}); }
  void SetY(float y) { SetPosition({_position.x, y}); }
  void Translate(Vec2 offset) { SetPosition(_position + offset); }

  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }

  float Rotation() const { return _rotation; }  // degrees counter-clockwise, 0..360
  void SetRotation(float degrees);

  const Affine& WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  float WorldRotation() const;
  void SetWorldRotation(float degrees);
  Vec2 WorldScale() const;
  Vec2 ToWorld(Vec2 local) const { return WorldTransform() * local; }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse() * world; }

  // Components

  // On a node that is on, the new component's OnCreate and OnEnable run at once.
  template <class T>
  Ref<T> Add() {
    Component& component = Attach(ComponentType::Of<T>());
    component.Refresh();
    return static_cast<T*>(&component);
  }

  // The first component that is a T; empty when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) return match;
    }
    return {};
  }

  template <class T>
  Ref<T> GetInParents() const {  // this node's own first
    const Ref<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParents<T>();
  }

  // Those of this node and of all that is switched on below it, in scene order.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() {
    std::vector<Ref<T>> found;
    Walk([&](Node& node) {
      if (&node != this && !node._active) return false;
      if (const Ref<T> match = node.Get<T>()) found.push_back(match);
      return true;
    });
    return found;
  }

  template <class T>
  Ref<T> GetInChildren() {
    const auto found = GetAllInChildren<T>();
    return found.empty() ? Ref<T>() : found.front();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class NodeBuilder;
  friend class World;

  Node() = default;

  // A child that stays off in the hierarchy until RefreshActivity.
  Node& AddChild(std::string name);
  Component& Attach(const ComponentType& type);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& changed);
  void InvalidateTransform();

  std::string _name;
  std::string _tag = "Untagged";
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec2 _position{0, 0};
  Vec2 _scale{1, 1};
  float _rotation = 0;
  mutable Affine _worldTransform;
  mutable bool _transformIsStale = true;
  bool _active = true;
  bool _activeInHierarchy = false;
  bool _destroyed = false;
  bool _persistent = false;
};

// A node, given as itself or as one of its components.
class NodeArg {
 public:
  NodeArg(Node& node) : _node(&node) {}
  NodeArg(const Component& component) : _node(&component.GetNode()) {}
  NodeArg(const Component* component) : NodeArg(*component) {}
  template <class T>
  NodeArg(const Ref<T>& handle) : NodeArg(*handle) {}

  Node& operator*() const { return *_node; }
  Node* operator->() const { return _node; }

 private:
  Node* _node;
};
