/*
 * Keeps the current host and delivers messages to nodes by name. SendMessage starts a routine on a
 * node of its own; the routine looks for the receiver only in the next frame, so that is when the
 * receiver must exist.
 */
#include "engine/platform/interop.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace Interop {
namespace {

// Its routines carry messages into the next frame, and across a change of scene.
class Postman final : public Component {};

Host* currentHost = nullptr;
Ref<Postman> postman;

MessageReceiver* FindReceiver(std::string_view nodeName) {
  MessageReceiver* receiver = nullptr;
  Scenes::Root().Walk([&](Node& node) {
    // A node with the right name but no receiver does not end the search. The name is checked
    // before the activity, so an inactive node can still match.
    if (node.Name() == nodeName) {
      for (const auto& component : node.Components()) {
        if (!receiver) receiver = dynamic_cast<MessageReceiver*>(component.get());
      }
    }
    return !receiver && node.IsActive();
  });
  return receiver;
}

// The strings are taken by value because the routine outlives the call that started it.
Routine CoDeliver(std::string nodeName, std::string method, std::string argument) {
  co_await NextFrame();
  if (MessageReceiver* receiver = FindReceiver(nodeName)) {
    receiver->OnMessage(method, argument);
  } else {
    Log::Warning("nothing named {} takes the message {}", nodeName, method);
  }
}

}  // namespace

Host& CurrentHost() {
  // Stands in for a null host, so callers need no check.
  static Host noHost;
  return currentHost ? *currentHost : noHost;
}

void SetHost(Host* host) { currentHost = host; }

void SendMessage(std::string nodeName, std::string method, std::string argument) {
  if (!postman) {
    postman = Node::Create("Interop")->Add<Postman>();
    postman->GetNode().KeepAcrossScenes();
  }
  postman->StartRoutine(CoDeliver(std::move(nodeName), std::move(method), std::move(argument)));
}

}  // namespace Interop
