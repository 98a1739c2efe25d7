#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// Straight (not premultiplied) colour.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  long Area() const { return static_cast<long>(width) * height; }
  bool Overlaps(const PixelRect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
};

// Pixels that the game can read and write. Row 0 is the bottom one.
class Texture {
 public:
  Texture(int width, int height);  // transparent

  // The pixels of a baked picture. Throws when there is none.
  static std::shared_ptr<Texture> Load(std::string_view path);

  static constexpr int MAX_SIDE = 4096;

  // Null unless the bytes are a PNG or JPEG picture of a sane size, with at most `maxPixels`.
  static std::shared_ptr<Texture> Decode(std::string_view bytes,
                                         std::size_t maxPixels = static_cast<std::size_t>(MAX_SIDE) * MAX_SIDE);

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::vector<Pixel>& Pixels() const { return _pixels; }

  // Writes a block, given row by row. Only what changed goes to the graphics card again.
  void SetPixels(PixelRect block, std::span<const Pixel> pixels);

  // For the renderer: a block that holds all that was written since the last call.
  PixelRect TakeChanges();

 private:
  int _width, _height;
  std::vector<Pixel> _pixels;
  PixelRect _changes;
};

using TexturePtr = std::shared_ptr<Texture>;
