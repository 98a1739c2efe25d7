/*
 * Turns scene data into field values, node references and event listeners, guided by the list that
 * a type fills in its Describe. Fields::Read rejects unknown keys before it sets anything, then
 * calls the reader of each field, which can lead back here for a nested record, a reference or an
 * event. A binding finds its component by the operation offered. Records read from a path share
 * one map until ForgetRecords empties it.
 */
#include "engine/scene/fields.h"

#include "engine/scene/records.h"
#include "engine/scene/world.h"

namespace {

// The type is part of the key, so one path read as two types gives two records, and the untyped
// pointer is cast back only to the type it was made as.
std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> records;

using NodeTest = std::function<bool(Node&)>;

// The shallowest node in a branch at which `reference` begins and leads to a node that is accepted.
Node* FindInBranch(Node& branch, const Data& reference, const NodeTest& accepts) {
  const std::string_view path = reference.AsText();
  const std::size_t slash = path.find('/');
  // Goes down level by level. For "A/B", each node called A on a level is asked to Find "B". Two
  // accepted results on one level are ambiguous and fail, while a match further down is not
  // reached once this level has one.
  for (std::vector<Ref<Node>> level{branch}; !level.empty();) {
    std::vector<Ref<Node>> below;
    Node* match = nullptr;
    for (const Ref<Node>& node : level) {
      for (int i = 0; i < node->ChildCount(); ++i) below.push_back(node->Child(i));
      if (node->Name() != path.substr(0, slash)) continue;
      const Ref<Node> end = slash == std::string_view::npos ? node : node->Find(path.substr(slash + 1));
      if (end && accepts(*end) && std::exchange(match, end.Get())) {
        reference.Fail(fmt::format("{} could be more than one node under {}", path, branch.Path()));
      }
    }
    if (match) return match;
    level = std::move(below);
  }
  return nullptr;
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

// "Node.Operation(a, b)", taken apart.
struct CallText {
  explicit CallText(const Data& data) {
    std::string_view text = data.AsText();
    if (const std::size_t open = text.find('('); open != std::string_view::npos) {
      if (!text.ends_with(')')) data.Fail("expected Node.Operation(arguments)");
      // The closing bracket stays at the end of `rest`, so a size of 1 means that no argument is
      // left. "a, b)" is cut at 1 to give "a"; then " b)" is cut at 2 to give "b".
      for (std::string_view rest = text.substr(open + 1); rest.size() > 1;) {
        const std::size_t end = std::min(rest.find(','), rest.size() - 1);
        arguments.push_back(data.WithText(Trim(rest.substr(0, end))));
        rest.remove_prefix(end + 1);
      }
      text = text.substr(0, open);
    }
    // The last dot splits the text, so a node name may contain dots. With no dot the node is the
    // holder itself, and npos + 1 wraps to 0, which makes the whole text the operation.
    const std::size_t dot = text.rfind('.');
    node = data.WithText(dot == std::string_view::npos ? "." : std::string(text.substr(0, dot)));
    operation = text.substr(dot + 1);
  }

  Data node;
  std::string operation;
  std::vector<Data> arguments;
};

}  // namespace

Node& detail::ResolveNode(const Data& reference, Node* holder, std::string_view wanted, const NodeTest& accepts) {
  const std::string& path = reference.AsText();
  if (!holder) reference.Fail("a stored record cannot refer to a node");
  if (path == "." || path == "..") {
    const Ref<Node> node = path == "." ? Ref<Node>(holder) : holder->Parent();
    if (node && accepts(*node)) return *node;
  } else {
    // Tries the holder's own branch, then each wider one, so the nearest match wins. Parent() is
    // null for a child of the root, so the root's branch is searched separately.
    for (Ref<Node> branch = holder; branch; branch = branch->Parent()) {
      if (Node* found = FindInBranch(*branch, reference, accepts)) return *found;
    }
    if (Node* found = FindInBranch(World::Current().Root(), reference, accepts)) return *found;
  }
  reference.Fail(fmt::format("there is no node {}{}{}", path, wanted.empty() ? "" : " with ", wanted));
}

std::shared_ptr<void>& detail::CachedRecord(std::string_view path, std::type_index type) {
  return records[{std::string(Resources::Normalize(path)), type}];
}

void ForgetRecords() { records.clear(); }

void Fields::Read(const std::vector<const Data*>& entries, const Data& where, Node* holder) const {
  for (const Data* entry : entries) {
    if (std::ranges::find(_fields, entry->Key(), &Field::name) != _fields.end()) continue;
    std::string known;
    for (const Field& field : _fields) known += fmt::format(" {}", field.name);
    entry->Fail(fmt::format("there is no field {}; there are:{}", entry->Key(), known));
  }
  for (const Field& field : _fields) {
    const auto last =
        std::find_if(entries.rbegin(), entries.rend(), [&](const Data* entry) { return entry->Key() == field.name; });
    const Data* entry = last == entries.rend() ? nullptr : *last;
    // A required field treats null as missing. An optional field without an entry keeps the value
    // it already has.
    if (field.required && (!entry || entry->Is(Data::Kind::Null))) where.Fail(fmt::format("{} is missing", field.name));
    if (entry) field.read(field.value, *entry, holder);
  }
}

void Fields::Read(const Data& map, Node* holder) const {
  std::vector<const Data*> entries;
  for (const Data& entry : map.Entries()) entries.push_back(&entry);
  Read(entries, map, holder);
}

void Fields::CopyFrom(const Fields& original, const CloneMap& copies) const {
  // Fields are paired by position, so both lists must come from the same Describe.
  for (std::size_t i = 0; i < _fields.size(); ++i)
    _fields[i].copy(_fields[i].value, original._fields.at(i).value, copies);
}

void Binding::ReadAll(Event<>& event, const Data& data, Node* holder) {
  for (const Data& text : data.Is(Data::Kind::Text) ? std::vector{data} : data.Items()) {
    const CallText call(text);
    Component* target = nullptr;
    Fields::OperationEntry operation{};
    // The test also stores the component and operation it accepts. A second accepted node on the
    // same level fails, so what is stored belongs to the node that was found.
    detail::ResolveNode(call.node, holder, "the operation " + call.operation, [&](Node& node) {
      for (const auto& component : node.Components()) {
        for (const Fields::OperationEntry& offered : Fields::Of(*component)._operations) {
          if (offered.name != call.operation) continue;
          target = component.get();
          operation = offered;
          return true;
        }
      }
      return false;
    });
    if (call.arguments.size() != operation.argumentCount) {
      text.Fail(fmt::format("{} takes {} argument(s)", call.operation, operation.argumentCount));
    }
    Attach(event, operation.bind(*target, call.arguments, holder));
  }
}

void Binding::CopyAll(Event<>& to, const Event<>& from, const CloneMap& copies) {
  for (const auto& listener : from._listeners) {
    // Only listeners with a binding are copied. The clone calls the copied component if the target
    // was cloned too, and otherwise the original one.
    if (listener->binding && listener->callback) Attach(to, listener->binding->Clone(copies));
  }
}

void Binding::Attach(Event<>& event, std::shared_ptr<const Binding> binding) {
  // The callback takes its own share of the binding before the pointer is moved into the listener.
  Callback<> callback(binding->Target(), [binding] { binding->Invoke(); });
  event._listeners.push_back(
      std::make_shared<Event<>::Listener>(Event<>::Listener{std::move(callback), std::move(binding)}));
}
