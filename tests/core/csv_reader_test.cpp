/*
 * Parses short texts and compares all their rows, with the type of each value.
 */
#include "core/csv_reader.h"

#include <gtest/gtest.h>

TEST(CSVReaderTest, ReadsTables) {
  using Rows = std::vector<CSVReader::Row>;
  // A row with an empty first cell is dropped, a missing cell is left out of its row, and
  // 3000000000, too large for an int, becomes a float.
  const std::pair<std::string, Rows> cases[] = {
      {"", {}},
      {"a,b\n", {}},
      {"a,b\n,skipped\n\nx", {{{"a", "x"}}}},
      {"a\r1\n2\r\n3\n\r4,extra", {{{"a", 1}}, {{"a", 2}}, {{"a", 3}}, {{"a", 4}}}},
      {"a,b,c,d\n +12 ,-3,1.5,3000000000", {{{"a", 12}, {"b", -3}, {"c", 1.5f}, {"d", 3e9f}}}},
      {"a,b,c\n\"x,y\",x<c>y\\nz,12 cats", {{{"a", "\"x,y\""}, {"b", "x,y\nz"}, {"c", "12 cats"}}}},
      {"a,a\nfirst,second", {{{"a", "second"}}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CSVReader::Parse(text), rows) << text;
}
