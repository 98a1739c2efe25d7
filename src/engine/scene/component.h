#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/base/ref.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_name.h"

class Collider;
class Component;
class Fields;
class Node;

// What the engine knows of a component class.
struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*create)();

  template <class T>
  static const ComponentType& Of() {
    static constexpr ComponentType TYPE{TypeName<T>(),
                                        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
    return TYPE;
  }
};

// A behaviour on a node. Override the steps that it needs; the constructor must not touch the scene.
class Component : public Object {
 public:
  // Lists what scene data may set and bind. A copy of the component gets the same fields.
  virtual void Describe(Fields& /*fields*/) {}

  Node& GetNode() const { return *_node; }
  std::string_view ClassName() const { return _type->name; }
  std::string Path() const override;

  // A disabled component gets no steps, but its routines go on.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  // Enabled, on a node that is switched on.
  bool IsLive() const { return _live; }

  // Removes the component at the end of the frame. Look-ups miss it from now on.
  void Destroy();
  bool IsDestroyed() const { return _destroyed; }

  // Runs a routine up to its first wait. It ends when the node is switched off or the component
  // goes; on a node that is off, it does not start.
  RoutineHandle StartRoutine(Routine routine) { return StartNamed({}, std::move(routine)); }

  // The same by name, `StartRoutine(&Game::CoMakeSun)`, so that StopRoutine can end it.
  template <class C, class... Params, class... Args>
  RoutineHandle StartRoutine(Routine (C::*method)(Params...), Args&&... args) {
    return StartNamed(RoutineName(method), (static_cast<C*>(this)->*method)(std::forward<Args>(args)...));
  }

  // Ends every copy that was started by this name. A routine that is stopped while it runs goes
  // on to its next wait.
  template <class C, class... Params>
  void StopRoutine(Routine (C::*method)(Params...)) {
    StopNamed(RoutineName(method));
  }

  template <class C, class... Params, class... Args>
  RoutineHandle RestartRoutine(Routine (C::*method)(Params...), Args&&... args) {
    StopRoutine(method);
    return StartRoutine(method, std::forward<Args>(args)...);
  }

  // Called by a routine before its first wait, this spares that routine.
  void StopAllRoutines();

 protected:
  virtual void OnCreate() {}  // once, when the node is first on; fields are set by then
  virtual void OnEnable() {}  // each time it becomes live
  virtual void OnStart() {}   // once, before its first OnUpdate
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}  // after the frame's tweens and routines
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // only if OnCreate ran

  // Contacts of this node's colliders and of those that its body owns, triggers and solids alike.
  virtual void OnContactEnter(Collider& /*other*/) {}
  virtual void OnContactStay(Collider& /*other*/) {}
  virtual void OnContactExit(Collider& /*other*/) {}

 private:
  friend class Node;
  friend class NodeBuilder;
  friend class World;
  friend struct ContactDelivery;

  RoutineHandle StartNamed(RoutineName name, Routine routine);
  void StopNamed(RoutineName name);
  void Refresh();

  Node* _node = nullptr;
  const ComponentType* _type = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _destroyed = false;
  bool _finished = false;  // it has had its last step
};

void RegisterComponent(const ComponentType& type);

// Lets scene data name these classes.
template <class... T>
void RegisterComponents() {
  (RegisterComponent(ComponentType::Of<T>()), ...);
}
