/*
 * Connects libFuzzer to a target: the raw bytes of an input reach ReadInput as a view with an
 * explicit length, so zero bytes count as data.
 */
#include <cstddef>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/resources/index.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Log::SetConsoleLevel(Log::Level::Error);
  Resources::Open(FUZZ_DATA);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ReadInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
