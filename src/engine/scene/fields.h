#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/resources/data.h"
#include "engine/scene/node.h"

// Each object of a branch being cloned, and its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

// A listener that scene data attached to an event: one operation of one component.
class Binding {
 public:
  virtual ~Binding() = default;

  static void ReadAll(Event<>& event, const Data& data, Node* holder);
  static void CopyAll(Event<>& to, const Event<>& from, const CloneMap& copies);

 private:
  virtual Owner Target() const = 0;
  virtual void Invoke() const = 0;
  virtual std::shared_ptr<Binding> Clone(const CloneMap& copies) const = 0;
  static void Attach(Event<>& event, std::shared_ptr<const Binding> binding);
};

// The list of what scene data may set on a component or a record. One list serves loading, cloning
// and checking. A field is one of:
//   bool, int, float, std::string, Vec2, Color, an enum class (by member name)
//   Ref<Node> or Ref<SomeComponent> (by node name)
//   std::shared_ptr of a resource with a static Load (by path), or of a record (by path or in place)
//   a record, which is any struct with a Describe of its own
//   Event<>, bound to operations
//   std::vector, std::array or std::optional of any of these
class Fields {
 public:
  template <class T>
  void Required(std::string_view name, T& value) {
    Add(name, value, true);
  }
  template <class T>
  void Optional(std::string_view name, T& value) {
    Add(name, value, false);
  }

  // Lets events in scene data call `method`, with arguments written there.
  template <class C, class... Params>
  void Operation(std::string_view name, void (C::*method)(Params...));

  // The engine's side

  template <class T>
  static Fields Of(T& described) {
    Fields fields;
    described.Describe(fields);
    return fields;
  }

  // Later entries win. References are looked up from `holder`; `where` is blamed for what is missing.
  void Read(const std::vector<const Data*>& entries, const Data& where, Node* holder) const;
  void Read(const Data& map, Node* holder) const;
  void CopyFrom(const Fields& original, const CloneMap& copies) const;

 private:
  friend class Binding;

  struct Field {
    std::string_view name;
    void* value;
    bool required;
    void (*read)(void* value, const Data& data, Node* holder);
    void (*copy)(void* to, const void* from, const CloneMap& copies);
  };
  struct OperationEntry {
    std::string_view name;
    std::size_t argumentCount;
    std::function<std::shared_ptr<Binding>(Component& target, const std::vector<Data>& arguments, Node* holder)> bind;
  };

  template <class T>
  void Add(std::string_view name, T& value, bool required);

  std::vector<Field> _fields;
  std::vector<OperationEntry> _operations;
};

// The record stored at `path`. Everyone who loads it shares one.
template <class T>
std::shared_ptr<T> LoadRecord(std::string_view path);

#include "engine/scene/fields_impl.h"
