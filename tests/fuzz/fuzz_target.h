#pragma once

#include <string_view>

// Each fuzz target defines ReadInput, which hands the bytes to one reader of outside or stored input. A damaged
// input may end only in the error that the reader promises, which the target catches; anything else that it
// throws, and every fault that the sanitizers see, is a find.
//
// Before the first input, the small baked game beside the targets is opened, whose index knows the pictures,
// recordings and pages that the seeds name, and the log keeps its warnings off the console.
void ReadInput(std::string_view bytes);
