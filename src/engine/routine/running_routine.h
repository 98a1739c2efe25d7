#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine/routine.h"
#include "engine/routine/routine_name.h"

// A routine that has been started, with the routines that it awaits in place.
class RunningRoutine final : public Object {
 public:
  RunningRoutine(Owner owner, RoutineName name, Routine routine);

  // Runs the first step, or the next one if the wait is over.
  void Advance();
  void Suspend(Routine::Handle at, Waiting& waiting);
  bool IsInFirstStep() const { return _waiting == nullptr; }

  const Owner owner;
  const RoutineName name;
  bool ended = false;

 private:
  // A routine may await one of another object, which can go first. Throws if that has happened.
  void CheckObjects() const;

  Routine _routine;
  Routine::Handle _resumeAt;
  Waiting* _waiting = nullptr;
  std::uint64_t _waitingSince = 0;
};

// All running routines, oldest first.
namespace Routines {

RoutineHandle Start(Owner owner, RoutineName name, Routine routine);
void StopIf(const std::function<bool(const RunningRoutine&)>& matches);
void Update();
void Clear();

}  // namespace Routines
