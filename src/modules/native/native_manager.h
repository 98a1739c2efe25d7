#pragma once

#include "modules/native/native_event.h"
#include "modules/native/native_message_bridge.h"

namespace Dravo::Module::Native {

// The way to the plug-in. Both calls give the one AndroidManager, which is made on first use.
struct NativeManager {
  static INativeMessageBridge& NativeBridge();
  static Native::NativeEvent& NativeEvent();

  // Makes the manager; the first use does so.
  static void Init();
};

}  // namespace Dravo::Module::Native

using Dravo::Module::Native::NativeManager;
