#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Comma-separated tables whose first line names the columns. A comma inside double quotes does not
// split, and the quotes stay. "\n" stands for a line break and "<c>" for a comma. A line whose first
// field is empty is skipped.
namespace CSVReader {

using Value = std::variant<int, float, std::string>;
using Row = std::map<std::string, Value, std::less<>>;

// `file` is a resource path without its extension.
std::vector<Row> Read(std::string_view file);
std::vector<Row> Parse(std::string_view text);

}  // namespace CSVReader
