// A text table (CSV/*.csv), which the reader takes as it comes: it never throws.
#include "core/csv_reader.h"
#include "fuzz_target.h"

void ReadInput(std::string_view bytes) { CSVReader::Parse(bytes); }
