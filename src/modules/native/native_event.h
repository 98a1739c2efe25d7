#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Dravo::Module::Native {

// What the plug-in reports of its own accord.
class NativeEvent : public Component {
 public:
  void AddIntroVideoListener(Callback<> cb) { introVideoEvent.Add(std::move(cb)); }
  void RemoveIntroVideoListener(Owner owner) { introVideoEvent.Remove(owner); }

 protected:
  Event<> introVideoEvent;  // the intro video has ended
};

}  // namespace Dravo::Module::Native
