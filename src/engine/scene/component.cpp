/*
 * Turns changes in a component's flags and its node's activity into life steps, and starts and
 * stops its routines with the component as their owner. Refresh compares the state that should
 * hold now with the one it last recorded, and calls a step only for a difference.
 */
#include "engine/scene/component.h"

#include "engine/base/fault.h"
#include "engine/routine/running_routine.h"
#include "engine/scene/world.h"

std::string Component::Path() const { return fmt::format("{} ({})", _node->Path(), ClassName()); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Destroy() {
  if (!std::exchange(_destroyed, true)) World::Current().Doom(*this);
}

void Component::Refresh() {
  if (!_created && !_finished && _node->IsActiveInHierarchy()) {
    // Set before the call, so that OnCreate does not run again if it leads back here.
    _created = true;
    RunGuarded(this, [this] { OnCreate(); });
  }
  const bool live = _enabled && !_finished && _node->IsActiveInHierarchy();
  // The new state is stored before OnEnable or OnDisable runs, so a step that calls SetEnabled is
  // compared with the current state.
  if (live == std::exchange(_live, live)) return;
  if (live) World::Current().NoteLiveComponent(*this);
  RunGuarded(this, [&] { live ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartNamed(RoutineName name, Routine routine) {
  if (!_node->IsActiveInHierarchy()) return {};
  return Routines::Start(this, name, std::move(routine));
}

void Component::StopNamed(RoutineName name) {
  Routines::StopIf([&](const RunningRoutine& routine) { return routine.owner == this && routine.name == name; });
}

void Component::StopAllRoutines() {
  Routines::StopIf([this](const RunningRoutine& routine) { return routine.owner == this && !routine.IsInFirstStep(); });
}
