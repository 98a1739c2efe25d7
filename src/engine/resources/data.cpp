/*
 * Builds a tree of Data from YAML text and converts its values on request. Parse walks the nodes
 * depth first and stamps every value with file and line, while scalars stay text until an As
 * method parses them. A value of the wrong type therefore fails where it is used, through Fail,
 * which adds the stamp to the message.
 */
#include "engine/resources/data.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

#include "engine/base/fault.h"

struct YamlReader {
  Data Read(const YAML::Node& node, const YAML::Mark& mark) {
    Data data;
    data._file = file;
    data._line = mark.line + 1;
    // Counted before the children are read, so the walk stops as soon as the budget is spent. File
    // and line are set first because Fail prints them.
    if (--valuesLeft < 0) data.Fail("the aliases stand for more values than a file of this size may hold");
    if (node.IsScalar()) {
      data._kind = Data::Kind::Text;
      data._text = node.Scalar();
    } else if (node.IsSequence()) {
      data._kind = Data::Kind::List;
      for (const auto& item : node) data._children.push_back(Read(item, item.Mark()));
    } else if (node.IsMap()) {
      data._kind = Data::Kind::Map;
      for (const auto& pair : node) {
        // Takes the key's mark, so an error about an entry names the line of its key, even when
        // the value starts further down.
        Data entry = Read(pair.second, pair.first.Mark());
        entry._key = pair.first.Scalar();
        // Find sees the entries added so far, as the kind is already Map and this one is not yet
        // in the list.
        if (data.Find(entry._key)) entry.Fail(entry._key + " is given twice");
        data._children.push_back(std::move(entry));
      }
    }
    // A null node matches no branch and keeps Kind::Null.
    return data;
  }

  std::shared_ptr<const std::string> file;
  // An alias repeats all that its anchor holds, so a few lines of them can stand for more values than memory
  // holds. A file without them holds fewer values than twice its bytes.
  std::ptrdiff_t valuesLeft;
};

namespace {

// The number must use up the whole text: "12px" stops at the "p" and is refused, as are empty text
// and a value too large for T.
template <class T, class... Base>
bool ParseWhole(std::string_view text, T& value, Base... base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Data Data::Parse(const std::string& yaml, const std::string& fileName) {
  try {
    YamlReader reader{std::make_shared<std::string>(fileName), 2 * std::ssize(yaml) + 2};
    return reader.Read(YAML::Load(yaml), YAML::Mark());
  } catch (const YAML::Exception& error) {
    throw EngineError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

const std::string& Data::AsText() const {
  if (!Is(Kind::Text)) Fail("expected a single value");
  return _text;
}

bool Data::AsBool() const {
  // AsText comes first and throws for other kinds, so _text can be read directly afterwards.
  if (AsText() != "true" && _text != "false") Fail("expected true or false");
  return _text == "true";
}

int Data::AsInt() const {
  int value = 0;
  if (!ParseWhole(AsText(), value)) Fail("expected a whole number");
  return value;
}

float Data::AsFloat() const {
  float value = 0;
  // from_chars also accepts "inf" and "nan", hence the check for a finite value.
  if (!ParseWhole(AsText(), value) || !std::isfinite(value)) Fail("expected a number");
  return value;
}

Vec2 Data::AsVec2() const {
  if (Is(Kind::Text)) return Vec2(AsFloat());
  if (!Is(Kind::List) || _children.size() != 2) Fail("expected [x, y]");
  return {_children[0].AsFloat(), _children[1].AsFloat()};
}

Color Data::AsColor() const {
  if (Is(Kind::List) && _children.size() == 4) {
    return {_children[0].AsFloat(), _children[1].AsFloat(), _children[2].AsFloat(), _children[3].AsFloat()};
  }
  // "#ff8000" has 7 characters and becomes "#ff8000ff"; the shifts by 24, 16, 8 and 0 then give 1,
  // 0.502, 0 and 1.
  const std::string hex = _text.size() == 7 ? _text + "ff" : _text;
  std::uint32_t bits = 0;
  if (hex.size() != 9 || hex[0] != '#' || !ParseWhole(std::string_view(hex).substr(1), bits, 16)) {
    Fail(R"(expected "#rrggbb", "#rrggbbaa" or [r, g, b, a])");
  }
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

const std::vector<Data>& Data::Items() const {
  if (!Is(Kind::List) && !Is(Kind::Null)) Fail("expected a list");
  return _children;
}

const std::vector<Data>& Data::Entries() const {
  if (!Is(Kind::Map) && !Is(Kind::Null)) Fail("expected names with values");
  return _children;
}

const Data* Data::Find(std::string_view key) const {
  for (const Data& entry : Entries()) {
    // The pointer leads into this value's own children, so it must not outlive them.
    if (entry._key == key) return &entry;
  }
  return nullptr;
}

Data Data::WithText(std::string text) const {
  Data data = *this;
  data._text = std::move(text);
  return data;
}

void Data::Fail(std::string_view reason) const {
  throw EngineError(fmt::format("{}:{}: {}", _file ? *_file : "?", _line, reason));
}
