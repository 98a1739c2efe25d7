#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

class RunningRoutine;

// The result of a coroutine that plays out over many frames. It does nothing until a component
// starts it (Component::StartRoutine) or another routine awaits it, which runs it in place.
//
// Take parameters by value, and objects as `Ref`s: the caller is gone after the first wait.
// For the same reason a lambda with captures must not be a routine.
//
// g++ 12 destroys three things twice when they are written inside a `co_await` expression: a lambda
// or a braced struct that holds a string, list or function, and a `?:` that yields one. Put those
// in a named variable first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
    };

    promise_type() = default;
    template <class First, class... Rest>
    requires std::is_convertible_v < std::remove_reference_t<First>
    *, const Object* > explicit promise_type(First& object, Rest&...) : self(&object) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::optional<Owner> self;  // the `this` of a member routine
    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    _handle.promise().running = caller.promise().running;
    _handle.promise().caller = caller;
    return _handle;
  }
  void await_resume() const {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
  }

 private:
  friend class RunningRoutine;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

// Something that a routine can `co_await`. Every wait lasts at least one frame.
class [[nodiscard]] Waiting {
 public:
  // Asked once a frame, from the frame after the wait began.
  virtual bool IsOver() = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

 protected:
  ~Waiting() = default;
};

// Waits for game seconds.
class [[nodiscard]] Wait final : public Waiting {
 public:
  explicit Wait(float seconds) : _seconds(seconds) {}
  bool IsOver() override;

 private:
  float _seconds;
  double _elapsed = 0;
};

inline Wait NextFrame() { return Wait(0); }

// Waits until a condition holds.
template <class Condition>
class [[nodiscard]] Until final : public Waiting {
  // g++ 12 destroys a lambda written inside a co_await twice.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture strings and lists by reference");

 public:
  explicit Until(Condition condition) : _condition(condition) {}
  bool IsOver() override { return _condition(); }

 private:
  Condition _condition;
};

// A started routine. Awaiting it waits for its end; once it has ended, the handle does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine& routine);

  bool IsRunning() const;
  void Stop() const;
  auto operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
  }

 private:
  Ref<RunningRoutine> _routine;
};
