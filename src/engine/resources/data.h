#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// A value read from a YAML file, which remembers where it was written. Asking for the wrong kind
// of value throws an EngineError with that file and line.
class Data {
 public:
  enum class Kind { Null, Text, List, Map };

  static Data Parse(const std::string& yaml, const std::string& fileName);

  bool Is(Kind kind) const { return _kind == kind; }
  const std::string& AsText() const;
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  Vec2 AsVec2() const;    // [x, y], or one number for both
  Color AsColor() const;  // "#rrggbb", "#rrggbbaa" or [r, g, b, a]

  // A null value counts as an empty list and as an empty map.
  const std::vector<Data>& Items() const;
  const std::vector<Data>& Entries() const;
  const std::string& Key() const { return _key; }  // of a map's entry
  const Data* Find(std::string_view key) const;

  // Other text from the same line.
  Data WithText(std::string text) const;

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  friend struct YamlReader;

  Kind _kind = Kind::Null;
  std::string _key;
  std::string _text;
  std::vector<Data> _children;
  std::shared_ptr<const std::string> _file;
  int _line = 0;
};
