/*
 * Fills textures from baked pages, from PNG or JPEG bytes, and from blocks that the game writes.
 * Both loaders turn the picture over, since its rows come from the top and a texture's start at
 * the bottom. Encoded bytes pass checks of their headers before the decoder sees them. SetPixels
 * gathers what it writes into one block, which TakeChanges hands over and clears; the loaders fill
 * the pixels directly and leave that block empty.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include <utility>

#include "engine/base/fault.h"
#include "engine/render/bitmap.h"
#include "engine/resources/packed_file.h"

namespace {

constexpr int MAX_SIDE = Texture::MAX_SIDE;

// Divides colour by alpha, undoing premultiplication, and rounds to the nearest: 64 at alpha 128
// becomes (16320 + 64) / 128 = 128. Alpha 0 cannot be divided by, and the cap is for a channel
// that exceeds its alpha.
Pixel Straighten(Pixel pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  const auto divide = [&](int channel) {
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
  };
  return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

// Near the end of the data it reads fewer bytes, and past it none, which gives 0, so callers may
// probe offsets without checking them first.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) {
    value = value << 8 | static_cast<std::uint8_t>(byte);
  }
  return value;
}

bool IsSane(std::uint32_t width, std::uint32_t height, std::size_t maxPixels) {
  return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE &&
         static_cast<std::size_t>(width) * height <= maxPixels;
}

// The decoder reads on past the end of a file whose chunks claim more bytes than it holds, and can spend minutes
// inflating what it makes up, so every chunk up to the last must lie within the file.
bool PngChunksFit(std::string_view bytes) {
  constexpr std::size_t SIGNATURE = 8, FRAMING = 12;  // a chunk's length, type and checksum
  // The subtraction cannot wrap: IsSanePng has already found "IHDR" at 12, and the check on the
  // length keeps `at` within the file.
  for (std::size_t at = SIGNATURE; bytes.size() - at >= FRAMING;) {
    const std::size_t length = BigEndian(bytes, at, 4);
    if (length > bytes.size() - at - FRAMING) return false;
    if (bytes.substr(at + 4, 4) == "IEND") return true;
    at += FRAMING + length;
  }
  return false;
}

// The headers are asked first, because a small file can claim gigabytes of pixels.
bool IsSanePng(std::string_view bytes, std::size_t maxPixels) {
  return bytes.starts_with("\x89PNG") && bytes.find("IHDR") == 12 &&
         IsSane(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4), maxPixels) && PngChunksFit(bytes);
}

bool IsSaneJpeg(std::string_view bytes, std::size_t maxPixels) {
  constexpr std::uint32_t BASELINE_FRAME = 0xffc0, PROGRESSIVE_FRAME = 0xffc2;
  if (!bytes.starts_with("\xff\xd8")) return false;
  // A segment's length counts its own two bytes but not the marker's: one of length 16 at 2 is
  // followed by the next at 20. Past the end BigEndian gives 0, which ends the loop.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME) {
      return IsSane(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2), maxPixels);
    }
  }
  return false;
}

}  // namespace

Texture::Texture(int width, int height) : _width(width), _height(height) {
  if (width <= 0 || height <= 0) throw EngineError(fmt::format("a texture cannot be {} by {}", width, height));
  _pixels.resize(static_cast<std::size_t>(width) * height);
}

TexturePtr Texture::Load(std::string_view path) {
  const ResourceIndex::Picture& picture = FindPicture(path);
  const ResourceIndex::Page& page = Resources::Index().pages.at(picture.page);
  const glm::ivec2 corner(picture.pixels.min), size(picture.pixels.Size());
  if (corner.x + size.x > page.width) throw EngineError(fmt::format("{} lies outside its page", path));
  auto texture = std::make_shared<Texture>(size.x, size.y);
  PackedFile file(page.file);
  std::vector<Pixel> row(page.width);
  // With the corner at row 2 and a height of 3, y runs from 4 to 0: rows 4 and 3 lie above the
  // picture and are read only to get past them.
  for (std::ptrdiff_t y = corner.y + size.y - 1; y >= 0; --y) {  // counted up from the picture's bottom
    file.Read(std::as_writable_bytes(std::span(row)));
    const auto from = row.begin() + corner.x;
    if (y < size.y) std::transform(from, from + size.x, texture->_pixels.begin() + y * size.x, Straighten);
  }
  return texture;
}

TexturePtr Texture::Decode(std::string_view bytes, std::size_t maxPixels) {
  if (!IsSanePng(bytes, maxPixels) && !IsSaneJpeg(bytes, maxPixels)) return nullptr;
  SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
  if (!surface) return nullptr;
  const Bitmap bitmap(surface);
  auto texture = std::make_shared<Texture>(bitmap.Width(), bitmap.Height());
  auto next = texture->_pixels.begin();
  for (int y = bitmap.Height() - 1; y >= 0; --y) next = std::copy_n(bitmap.Row(y), bitmap.Width(), next);
  return texture;
}

void Texture::SetPixels(PixelRect block, std::span<const Pixel> pixels) {
  // Subtracting from the side, once x and y are known not to be negative, avoids a sum that could
  // overflow.
  const bool fits = block.x >= 0 && block.y >= 0 && block.width >= 0 && block.height >= 0 &&
                    block.width <= _width - block.x && block.height <= _height - block.y;
  if (!fits || pixels.size() != static_cast<std::size_t>(block.width) * block.height) {
    throw EngineError("the block of pixels does not fit the texture");
  }
  if (pixels.empty()) return;
  for (std::ptrdiff_t row = 0; row < block.height; ++row) {
    std::copy_n(pixels.begin() + row * block.width, block.width, _pixels.begin() + (block.y + row) * _width + block.x);
  }

  // Joining with the empty block would stretch the result to (0, 0). Otherwise {2, 2, 3, 3} and
  // {6, 1, 2, 2} make {2, 1, 6, 4}.
  if (_changes.width == 0) _changes = block;
  const int left = std::min(_changes.x, block.x), bottom = std::min(_changes.y, block.y);
  _changes = {left, bottom, std::max(_changes.x + _changes.width, block.x + block.width) - left,
              std::max(_changes.y + _changes.height, block.y + block.height) - bottom};
}

PixelRect Texture::TakeChanges() { return std::exchange(_changes, {}); }
