/*
 * Links waits and handles to the RunningRoutine behind them, which takes the suspended coroutine
 * and holds the flags that a handle reads or sets.
 */
#include "engine/routine/routine.h"

#include "engine/base/time.h"
#include "engine/routine/running_routine.h"

void Waiting::await_suspend(Routine::Handle routine) { routine.promise().running->Suspend(routine, *this); }

bool Wait::IsOver() {
  _elapsed += Time::Delta();
  return Time::HasReached(_elapsed, _seconds);
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : _routine(routine) {}

// An empty handle counts as not running.
bool RoutineHandle::IsRunning() const { return _routine && !_routine->ended && _routine->owner; }

void RoutineHandle::Stop() const {
  if (_routine) _routine->ended = true;
}
