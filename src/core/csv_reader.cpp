/*
 * Turns table text into rows keyed by column name. Parse takes the text line by line, splits each
 * line into fields and gives each field the narrowest type that fits: int, then float, then text.
 * Read does the same for a resource.
 */
#include "core/csv_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/resources/resources.h"

namespace CSVReader {
namespace {

// A comma splits when an even number of double quotes follows it on the line.
std::vector<std::string> SplitFields(std::string_view line) {
  // Starts with one field, so even an empty line has a front() to test. The line a,"b,c",d has 2,
  // 1 and 0 quotes ahead at its commas, which gives three fields.
  std::vector<std::string> fields(1);
  auto quotesAhead = std::ranges::count(line, '"');
  for (const char letter : line) {
    if (letter == '"') --quotesAhead;
    if (letter == ',' && quotesAhead % 2 == 0) {
      fields.emplace_back();
    } else {
      fields.back() += letter;
    }
  }
  return fields;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement is not itself replaced.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view SPACE = " \t\n";
  // A digit also guarantees that the trimming below finds something to keep.
  if (text.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;  // "inf" and "nan" are words
  text.remove_prefix(text.find_first_not_of(SPACE));
  text = text.substr(0, text.find_last_not_of(SPACE) + 1);
  // from_chars accepts no plus sign. "+-5" keeps its plus and so stays text.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, or "3rd" would become 3.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

Value ParseValue(const std::string& field) {
  const std::string text = Replaced(Replaced(field, "\\n", "\n"), "<c>", ",");
  if (const auto whole = ParseNumber<int>(text)) return *whole;
  // "1<c>234" becomes "1,234", which is no int but reads as the float 1234. With a leading comma
  // the text stays text.
  const bool mayGroupThousands = !text.starts_with(',');
  if (const auto real = ParseNumber<float>(mayGroupThousands ? Replaced(text, ",", "") : text)) return *real;
  return text;
}

// The second half of a two-letter line break reads as an empty line, which Parse skips like any other.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  // Takes the line break too; the last line may have none, hence the limit.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

}  // namespace

std::vector<Row> Read(std::string_view file) { return Parse(Resources::Read(std::string(file) + ".csv")); }

std::vector<Row> Parse(std::string_view text) {
  const std::vector<std::string> header = SplitFields(TakeLine(text));
  std::vector<Row> rows;
  while (!text.empty()) {
    const std::vector<std::string> fields = SplitFields(TakeLine(text));
    if (fields.front().empty()) continue;
    Row& row = rows.emplace_back();
    // Surplus fields are dropped, and columns that a short line lacks are absent from its row.
    for (std::size_t i = 0; i < std::min(header.size(), fields.size()); ++i) row[header[i]] = ParseValue(fields[i]);
  }
  return rows;
}

}  // namespace CSVReader
