#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/fault.h"
#include "engine/base/ref.h"

// A function tied to an owner: `{this, [this] { ... }}` or `{this, &Game::OnTap}`. Calling an empty
// one, or one whose owner is gone, does nothing. An error in it ends that call only.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  template <std::invocable<Args...> F>
  Callback(Owner owner, F function) : _owner(owner), _function(std::move(function)) {}
  template <class C, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(C* owner, Method method)
      : _owner(owner), _function([owner, method](Args... args) { (owner->*method)(args...); }) {}

  explicit operator bool() const { return static_cast<bool>(_owner); }
  Owner GetOwner() const { return _owner; }
  void operator()(Args... args) const {
    if (!_owner) return;
    const auto function = _function;  // the call may replace this very callback
    RunGuarded(_owner.Get(), [&] { function(args...); });
  }

 private:
  Owner _owner;
  std::function<void(Args...)> _function;
};

class Binding;

// Calls its listeners in the order in which they were added. One added during a raise waits for
// the next; one removed during a raise is not called.
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> callback) {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->callback; });
    if (callback) _listeners.push_back(std::make_shared<Listener>(Listener{std::move(callback), nullptr}));
  }
  template <class O, class F>
  void Add(O&& owner, F function) {
    Add(Callback<Args...>(std::forward<O>(owner), std::move(function)));
  }

  // Removes every listener of this owner.
  void Remove(Owner owner) {
    for (const auto& listener : _listeners) {
      if (listener->callback.GetOwner() == owner) listener->callback = {};
    }
  }
  void Clear() {
    for (const auto& listener : std::exchange(_listeners, {})) listener->callback = {};
  }
  void Raise(Args... args) const {
    for (const auto& listener : std::vector(_listeners)) listener->callback(args...);
  }

 private:
  friend class Binding;

  struct Listener {
    Callback<Args...> callback;
    std::shared_ptr<const Binding> binding;  // set when scene data made the listener
  };
  std::vector<std::shared_ptr<Listener>> _listeners;
};
