#include "modules/native/native_manager.h"

#include "engine/scene/node.h"
#include "modules/native/android_manager.h"
#include "modules/native/plugin_names.h"

namespace Dravo::Module::Native {
namespace {

AndroidManager& Manager() {
  static Ref<AndroidManager> manager;
  if (!manager) {
    const Ref<Node> node = Node::Create(BRIDGE_NODE);
    node->KeepAcrossScenes();
    manager = node->Add<AndroidManager>();
  }
  return *manager;
}

}  // namespace

INativeMessageBridge& NativeManager::NativeBridge() { return Manager(); }

NativeEvent& NativeManager::NativeEvent() { return Manager(); }

}  // namespace Dravo::Module::Native
