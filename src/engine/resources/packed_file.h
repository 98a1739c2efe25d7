#pragma once

#include <memory>
#include <span>
#include <string>

struct ZSTD_DCtx_s;

// A resource that the bake has compressed, read piece by piece. Whatever finds it missing or damaged
// throws. For the engine's own use.
class PackedFile {
 public:
  explicit PackedFile(std::string path);  // with the extension

  // Fills `bytes` with the next ones.
  void Read(std::span<std::byte> bytes);
  std::string ReadToEnd();

 private:
  // Returns how many bytes it gave, which is fewer than were asked for only at the end.
  std::size_t Unpack(std::span<std::byte> bytes);
  [[noreturn]] void Fail() const;

  std::string _path, _packed;
  std::size_t _position = 0;
  bool _hasEnded = false;
  std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> _decoder;
};
