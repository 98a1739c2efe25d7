#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/names.h"

// Anything that a `Ref` can point to, and so anything that can own a listener or a tween.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Says where this object is, for error messages.
  virtual std::string Path() const { return {}; }

 private:
  template <class T>
  friend class Ref;

  // Counts the objects that have died in this one's slot. Slots are reused and never freed.
  std::uint64_t* _generation;
};

[[noreturn]] void ThrowDeadHandle(std::string_view type, bool wasSet);

// A weak handle. It tests false once its object is gone, and using it then throws an EngineError.
// Hold objects through these, above all across a `co_await` and in callbacks.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object) {
    if (!object) return;
    _generation = static_cast<const Object*>(object)->_generation;
    _born = *_generation;
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : _object(other.Get()), _generation(other._generation), _born(other._born) {}

  // Null when empty or dead.
  T* Get() const { return _generation && *_generation == _born ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowDeadHandle(TypeName<T>(), _generation != nullptr);
    return *object;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* object) const { return Get() == object; }

 private:
  template <class U>
  friend class Ref;

  T* _object = nullptr;
  const std::uint64_t* _generation = nullptr;
  std::uint64_t _born = 0;
};

// Whose life a listener, callback or tween is tied to. Usually `this`.
using Owner = Ref<const Object>;
