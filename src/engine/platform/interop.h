#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Calls, by name, into the classes of the system that hosts the game, and its messages back.
namespace Interop {

// An object on the host's side.
struct Handle {
  std::string className;

  bool operator==(const Handle&) const = default;
};

using Value = std::variant<std::monostate, bool, int, std::string, Handle>;
using Arguments = std::vector<Value>;

// The class whose static field "currentActivity" holds the activity that the game runs in.
inline constexpr std::string_view PLAYER_CLASS = "com.dravo.tenheroes.GamePlayer";

// The other side. This base is a host that has no classes: every answer is empty.
class Host {
 public:
  virtual ~Host() = default;

  virtual Value GetStatic(std::string_view /*className*/, std::string_view /*field*/) { return {}; }
  virtual Value CallStatic(std::string_view /*className*/, std::string_view /*method*/) { return {}; }
  virtual Value Call(const Handle& /*object*/, std::string_view /*method*/, const Arguments& /*arguments*/) {
    return {};
  }
};

Host& CurrentHost();
void SetHost(Host* host);  // null for none; the caller keeps it alive

// Mix this into a component to get the messages that are sent to its node.
class MessageReceiver {
 public:
  virtual void OnMessage(std::string_view method, const std::string& argument) = 0;

 protected:
  ~MessageReceiver() = default;
};

// From the host to the node of that name. It arrives in the next frame, even while time stands still.
void SendMessage(std::string nodeName, std::string method, std::string argument = {});

}  // namespace Interop
