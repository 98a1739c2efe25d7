#pragma once

#include <zstd.h>

#include <string>
#include <string_view>

// The bytes as the bake would store them in a .zst file.
inline std::string Packed(std::string_view bytes) {
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), 1));
  return packed;
}
