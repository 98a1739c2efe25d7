#pragma once

#include <string>

#include "engine/scene/node.h"

namespace Dravo::Module::Core {

// A component of which one lives at a time. A second one removes itself.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() { return _instance; }
  static bool Exist() { return static_cast<bool>(_instance); }
  static bool IsInstanceExist() { return Exist(); }

 protected:
  void OnCreate() override {
    if (_instance) {
      Destroy();
    } else {
      _instance = static_cast<T*>(this);
    }
  }

 private:
  static inline Ref<T> _instance;
};

// A singleton that is made on first use, on a node named after its class, and outlives scenes.
template <class T>
class PersistentSingleton : public Singleton<T> {
 public:
  static T& Instance() {
    if (!Singleton<T>::Exist()) Node::Create(std::string(TypeName<T>()))->template Add<T>();
    return *Singleton<T>::Instance();
  }

 protected:
  void OnCreate() override {
    Singleton<T>::OnCreate();
    if (!this->IsDestroyed()) this->GetNode().KeepAcrossScenes();
  }
};

}  // namespace Dravo::Module::Core

using Dravo::Module::Core::PersistentSingleton;
