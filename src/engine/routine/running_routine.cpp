/*
 * Keeps the list of started routines and moves each one on by at most one step per update. Start
 * runs the first step at once, and later steps come from Update. StopIf only marks a routine as
 * ended; Update takes the marked ones out after its loop, so a coroutine is not destroyed in the
 * middle of its own step.
 */
#include "engine/routine/running_routine.h"

#include "engine/base/fault.h"
#include "engine/base/time.h"

namespace {

// An ended routine stays here until the update is over, since it may be the one that is running.
std::vector<std::unique_ptr<RunningRoutine>> routines;

}  // namespace

RunningRoutine::RunningRoutine(Owner owner, RoutineName name, Routine routine)
    : owner(owner), name(name), _routine(std::move(routine)), _resumeAt(_routine._handle) {
  _routine._handle.promise().running = this;
}

void RunningRoutine::Advance() {
  try {
    CheckObjects();
    // A wait that began in this frame is not asked yet, so a routine takes no second step in the
    // frame in which it suspended.
    if (_waiting && (_waitingSince == Time::Frame() || !_waiting->IsOver())) return;
    _resumeAt.resume();
    if (!_routine._handle.done()) return;
    _routine.await_resume();
  } catch (const std::exception& error) {
    ReportFault(error.what(), owner.Get());
  }
  ended = true;
}

void RunningRoutine::CheckObjects() const {
  // Walks from the innermost awaited routine out through its callers to the one that was started.
  for (Routine::Handle at = _resumeAt;; at = Routine::Handle::from_address(at.promise().caller.address())) {
    const std::optional<Owner>& self = at.promise().self;
    if (self && !*self) throw EngineError("was running a routine of an object that is gone");
    if (at == _routine._handle) return;
  }
}

void RunningRoutine::Suspend(Routine::Handle at, Waiting& waiting) {
  _resumeAt = at;
  _waiting = &waiting;
  _waitingSince = Time::Frame();
}

RoutineHandle Routines::Start(Owner owner, RoutineName name, Routine routine) {
  RunningRoutine& started = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, name, std::move(routine)));
  started.Advance();
  return RoutineHandle(started);
}

void Routines::StopIf(const std::function<bool(const RunningRoutine&)>& matches) {
  for (const auto& routine : routines) {
    if (!routine->ended && routine->owner && matches(*routine)) routine->ended = true;
  }
}

void Routines::Update() {
  // The count is fixed first: a routine started during the loop has had its first step in Start
  // and must wait for the next update.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& routine = *routines[i];
    if (!routine.ended && routine.owner) routine.Advance();
  }

  // A routine's variables may stop or start others as they go, so the list is whole by then.
  std::vector<std::unique_ptr<RunningRoutine>> over;
  for (auto& routine : routines) {
    if (routine->ended || !routine->owner) over.push_back(std::move(routine));
  }
  std::erase(routines, nullptr);
}

// The list is already empty when the old routines are destroyed.
void Routines::Clear() { std::exchange(routines, {}); }
