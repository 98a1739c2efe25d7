/*
 * Creates the bridge node and its AndroidManager when either accessor is first used, then hands
 * out that one object under two interfaces. The node is kept across scenes, so the manager's state
 * outlasts a scene change.
 */
#include "modules/native/native_manager.h"

#include "engine/scene/node.h"
#include "modules/native/android_manager.h"
#include "modules/native/plugin_names.h"

namespace Dravo::Module::Native {
namespace {

Ref<AndroidManager> manager;

AndroidManager& Manager() {
  if (!manager) NativeManager::Init();
  return *manager;
}

}  // namespace

void NativeManager::Init() {
  const Ref<Node> node = Node::Create(BRIDGE_NODE);
  node->KeepAcrossScenes();
  manager = node->Add<AndroidManager>();
}

INativeMessageBridge& NativeManager::NativeBridge() { return Manager(); }

NativeEvent& NativeManager::NativeEvent() { return Manager(); }

}  // namespace Dravo::Module::Native
