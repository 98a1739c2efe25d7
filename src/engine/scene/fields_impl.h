/*
 * Chooses at compile time, by the type of a field, how it is read from data and how it is copied
 * into a clone. Fields::Add stores both choices as functions on untyped pointers. ReadField and
 * CopyField call themselves for list items and optionals, and go through Describe for nested
 * records. Operations use the same reader for their arguments, which a MethodBinding then keeps
 * for its calls.
 */
#pragma once

// How each kind of field is read and copied. Only fields.h includes this.

#include "engine/resources/resources.h"

namespace detail {

// True if T is made from Template, as in IS_A<Ref<Node>, Ref>. std::array has a number among its
// parameters, which `class...` cannot match, so it needs IS_ARRAY.
template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_A<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool IS_ARRAY = false;
template <class T, std::size_t N>
inline constexpr bool IS_ARRAY<std::array<T, N>> = true;

template <class T>
concept Described = requires(T& record, Fields& fields) {
  record.Describe(fields);
};

// The nearest node to `holder` that `reference` names and `accepts` likes.
Node& ResolveNode(const Data& reference, Node* holder, std::string_view wanted,
                  const std::function<bool(Node&)>& accepts);

std::shared_ptr<void>& CachedRecord(std::string_view path, std::type_index type);

template <class T>
void ReadRef(Ref<T>& value, const Data& data, Node* holder) {
  if constexpr (std::is_same_v<T, Node>) {
    value = ResolveNode(data, holder, "", [](Node&) { return true; });
  } else {
    const auto carriesOne = [](Node& node) { return static_cast<bool>(node.Get<T>()); };
    // The node was accepted because it carries a T, so Get finds one here.
    value = ResolveNode(data, holder, TypeName<T>(), carriesOne).template Get<T>();
  }
}

template <class T>
void ReadShared(std::shared_ptr<T>& value, const Data& data) {
  // Text names a stored record, shared by all who load it. Anything else is read as a new record
  // for this field alone. It gets no holder, so a node reference inside it fails unless it is
  // null.
  if constexpr (Described<T>) {
    if (data.Is(Data::Kind::Text)) {
      if (!Resources::HasDocument(data.AsText())) data.Fail("there is no record " + data.AsText());
      value = LoadRecord<T>(data.AsText());
    } else {
      value = std::make_shared<T>();
      Fields::Of(*value).Read(data, nullptr);
    }
  } else {
    const std::string& path = data.AsText();
    try {
      value = T::Load(path);
    } catch (const EngineError& error) {
      data.Fail(error.what());
    }
  }
}

template <class T>
void ReadField(T& value, const Data& data, Node* holder) {
  if constexpr (std::is_same_v<T, bool>) {
    value = data.AsBool();
  } else if constexpr (std::is_same_v<T, int>) {
    value = data.AsInt();
  } else if constexpr (std::is_same_v<T, float>) {
    value = data.AsFloat();
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = data.AsText();
  } else if constexpr (std::is_same_v<T, Vec2>) {
    value = data.AsVec2();
  } else if constexpr (std::is_same_v<T, Color>) {
    value = data.AsColor();
  } else if constexpr (std::is_same_v<T, Event<>>) {
    Binding::ReadAll(value, data, holder);
  } else if constexpr (std::is_enum_v<T>) {
    const std::optional<T> member = EnumFromName<T>(data.AsText());
    if (!member) data.Fail(std::string(TypeName<T>()) + " has no member " + data.AsText());
    value = *member;
  } else if constexpr (IS_A<T, Ref>) {
    // Null leaves the reference as it was, so a default survives.
    if (!data.Is(Data::Kind::Null)) ReadRef(value, data, holder);
  } else if constexpr (IS_A<T, std::shared_ptr>) {
    if (!data.Is(Data::Kind::Null)) ReadShared(value, data);
  } else if constexpr (IS_A<T, std::optional>) {
    // Even a null entry fills the optional: with a Ref<Node> inside, it then holds an empty
    // reference.
    ReadField(value.emplace(), data, holder);
  } else if constexpr (IS_A<T, std::vector> || IS_ARRAY<T>) {
    const std::vector<Data>& items = data.Items();
    // A vector takes its length from the data, so the check below can fail only for an array,
    // whose length is fixed.
    if constexpr (!IS_ARRAY<T>) value = T(items.size());
    if (items.size() != value.size()) data.Fail("expected a list of " + std::to_string(value.size()));
    for (std::size_t i = 0; i < items.size(); ++i) ReadField(value[i], items[i], holder);
  } else {
    Fields::Of(value).Read(data, holder);
  }
}

template <class T>
void CopyField(T& to, const T& from, const CloneMap& copies) {
  if constexpr (IS_A<T, Ref>) {
    const auto copy = copies.find(from.Get());
    // A reference into the cloned branch moves to the copy; one that leads outside keeps its
    // target.
    to = copy == copies.end() ? from : T(static_cast<decltype(from.Get())>(copy->second));
  } else if constexpr (std::is_same_v<T, Event<>>) {
    Binding::CopyAll(to, from, copies);
  } else if constexpr (IS_A<T, std::optional>) {
    to.reset();
    if (from) CopyField(to.emplace(), *from, copies);
  } else if constexpr (IS_A<T, std::vector> || IS_ARRAY<T>) {
    if constexpr (!IS_ARRAY<T>) to = T(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], copies);
  } else if constexpr (Described<T>) {
    // Describe collects mutable pointers, hence the cast; CopyFrom only reads through those of the
    // original.
    Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), copies);
  } else {
    // Shared pointers end up here, so a clone shares its resources and records with the original.
    to = from;
  }
}

// One call written in scene data. The argument values are read when it is bound and reused for
// each Invoke.
template <class C, class... Params>
struct MethodBinding final : Binding {
  Owner Target() const override { return target; }
  void Invoke() const override {
    std::apply([this](const auto&... values) { ((*target).*method)(values...); }, arguments);
  }
  std::shared_ptr<Binding> Clone(const CloneMap& copies) const override {
    auto copy = std::make_shared<MethodBinding>(*this);
    CopyField(copy->target, target, copies);
    // The source is a temporary because CopyField replaces a vector before it fills it; with one
    // object as both source and target, the items would be lost.
    std::apply([&](auto&... values) { (CopyField(values, std::decay_t<decltype(values)>(values), copies), ...); },
               copy->arguments);
    return copy;
  }

  Ref<C> target;
  void (C::*method)(Params...) = nullptr;
  std::tuple<std::decay_t<Params>...> arguments;
};

}  // namespace detail

template <class T>
void Fields::Add(std::string_view name, T& value, bool required) {
  // The field is held by address, so the list is valid only while the described object stays in
  // place. Each lambda knows T and casts the pointer back to it.
  _fields.push_back(
      {name, &value, required,
       [](void* field, const Data& data, Node* holder) { detail::ReadField(*static_cast<T*>(field), data, holder); },
       [](void* to, const void* from, const CloneMap& copies) {
         detail::CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
       }});
}

template <class C, class... Params>
void Fields::Operation(std::string_view name, void (C::*method)(Params...)) {
  const auto bind = [method](Component& target, const std::vector<Data>& arguments, Node* holder) {
    auto binding = std::make_shared<detail::MethodBinding<C, Params...>>();
    // The cast holds because ReadAll passes the very component whose list offered this operation.
    binding->target = static_cast<C*>(&target);
    binding->method = method;
    auto argument = arguments.begin();
    // The comma fold runs from left to right, so parameters take arguments in order. The iterator
    // is not checked here; ReadAll compares the counts before it binds.
    std::apply([&](auto&... values) { (detail::ReadField(values, *argument++, holder), ...); }, binding->arguments);
    return binding;
  };
  _operations.push_back({name, sizeof...(Params), bind});
}

template <class T>
std::shared_ptr<T> LoadRecord(std::string_view path) {
  // Reading may load other records, but std::map does not move its elements, so this reference
  // stays valid. The slot is filled only after the read, so after a failure the next call tries
  // again.
  std::shared_ptr<void>& cached = detail::CachedRecord(path, typeid(T));
  if (!cached) {
    auto record = std::make_shared<T>();
    Fields::Of(*record).Read(Resources::Document(path), nullptr);
    cached = record;
  }
  return std::static_pointer_cast<T>(cached);
}
