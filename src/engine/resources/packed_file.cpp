/*
 * Unpacks a Zstandard resource whose packed bytes are held in memory. Read and ReadToEnd both draw
 * on Unpack, which keeps its position and the decoder's state between calls, so either goes on
 * where the last one stopped.
 */
#include "engine/resources/packed_file.h"

#include <zstd.h>

#include <array>

#include "engine/base/fault.h"
#include "engine/resources/resources.h"

// Reads through _path, since the parameter has been moved from by then; this relies on _path being
// declared before _packed.
PackedFile::PackedFile(std::string path)
    : _path(std::move(path)), _packed(Resources::Read(_path)), _decoder(ZSTD_createDCtx(), ZSTD_freeDCtx) {}

void PackedFile::Read(std::span<std::byte> bytes) {
  if (Unpack(bytes) < bytes.size()) Fail();
}

std::string PackedFile::ReadToEnd() {
  constexpr std::size_t PIECE = 16384;
  std::string text;
  std::array<char, PIECE> piece{};
  while (!_hasEnded) text.append(piece.data(), Unpack(std::as_writable_bytes(std::span(piece))));
  return text;
}

std::size_t PackedFile::Unpack(std::span<std::byte> bytes) {
  ZSTD_inBuffer from{_packed.data(), _packed.size(), _position};
  ZSTD_outBuffer to{bytes.data(), bytes.size(), 0};
  while (to.pos < to.size && !_hasEnded) {
    const std::size_t result = ZSTD_decompressStream(_decoder.get(), &to, &from);
    _hasEnded = result == 0;
    // Input is used up with room left and no end of frame seen.
    const bool isCutShort = !_hasEnded && from.pos == from.size && to.pos < to.size;
    if (ZSTD_isError(result) || isCutShort) Fail();
  }
  _position = from.pos;
  return to.pos;
}

void PackedFile::Fail() const { throw EngineError(_path + " is damaged"); }
