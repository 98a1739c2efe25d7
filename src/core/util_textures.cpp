/*
 * Copies, scales and loads pictures, and fetches them through the web texture cache. Copying and
 * scaling both work row by row, with a pixel at y * width + x. Scaling averages a window of source
 * pixels for each target pixel. A sprite download first runs the texture download, then asks the
 * cache for the sprite under the same address.
 */
#include <glm/gtc/type_precision.hpp>

#include "core/util.h"
#include "engine/platform/files.h"
#include "modules/server/web_texture_cache.h"

namespace Zentafo {
namespace {

struct Span {
  int first, end;
};

// The source pixels, along one axis, that make up target pixel `index`.
Span WindowOf(int index, float targetLength, int sourceLength) {
  // Shrinking 4 pixels to 2 gives a step of 2, so index 1 has its centre at 2 and takes pixels 1
  // and 2. Enlarging 2 to 4 gives a step of 0.5, and index 2 blends pixels 0 and 1. The clamps
  // keep windows at the edges inside the source.
  const float step = static_cast<float>(sourceLength) / targetLength;
  const float centre = static_cast<float>(index) / targetLength * static_cast<float>(sourceLength);
  return {std::max(static_cast<int>(std::floor(centre - step / 2)), 0),
          std::min(static_cast<int>(std::ceil(centre + step / 2)), sourceLength)};
}

Pixel Average(const Texture& source, Span columns, Span rows) {
  glm::i64vec4 sum{};
  for (int y = rows.first; y < rows.end; ++y) {
    for (int x = columns.first; x < columns.end; ++x) {
      const Pixel pixel = source.Pixels()[y * source.Width() + x];
      sum += glm::i64vec4(pixel.r, pixel.g, pixel.b, pixel.a);
    }
  }
  // At least 1, so an empty window gives a zero pixel and no division by zero. Adding half the
  // count rounds to the nearest: a sum of 3 over 2 pixels gives 2.
  const std::int64_t count = std::max((columns.end - columns.first) * (rows.end - rows.first), 1);
  const glm::u8vec4 mean((sum + count / 2) / count);
  return {mean.r, mean.g, mean.b, mean.a};
}

}  // namespace

TexturePtr Util::GetClone(const Texture& t) {
  auto clone = std::make_shared<Texture>(t.Width(), t.Height());
  CopyTexture(t, {0, 0, t.Width(), t.Height()}, *clone);
  return clone;
}

void Util::CopyTexture(const Texture& source, PixelRect sourceRect, Texture& destination) {
  // The source may be a download of any size: what either texture lacks is left out.
  const int left = std::max(-sourceRect.x, 0);
  const int bottom = std::max(-sourceRect.y, 0);
  // A rect at x -2 and 5 wide, into a destination 4 wide, gives left 2 and right 4 if the source
  // has at least 2 columns: source columns 0 and 1 land in columns 2 and 3.
  const int right = std::min({sourceRect.width, source.Width() - sourceRect.x, destination.Width()});
  const int top = std::min({sourceRect.height, source.Height() - sourceRect.y, destination.Height()});
  if (right <= left) return;

  for (int y = bottom; y < top; ++y) {
    const int start = (sourceRect.y + y) * source.Width() + sourceRect.x + left;
    destination.SetPixels({left, y, right - left, 1}, std::span(source.Pixels()).subspan(start, right - left));
  }
}

SpritePtr Util::ToSprite(TexturePtr t) { return Sprite::FromTexture(std::move(t)); }

TexturePtr Util::ResizeTexture(const Texture& source, Vec2 size) {
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  std::vector<Pixel> pixels;
  for (int y = 0; y < height; ++y) {
    const Span rows = WindowOf(y, size.y, source.Height());
    for (int x = 0; x < width; ++x) pixels.push_back(Average(source, WindowOf(x, size.x, source.Width()), rows));
  }
  auto resized = std::make_shared<Texture>(width, height);
  resized->SetPixels({0, 0, width, height}, pixels);
  return resized;
}

TexturePtr Util::GetTexture(const std::string& path) {
  const std::optional<std::string> bytes = Files::Read(path);
  return bytes ? Texture::Decode(*bytes) : nullptr;
}

std::string Util::GetImgName(std::string_view url) {
  const auto extension = url.find(".png");
  if (extension == std::string_view::npos) return {};
  const auto slash = url.rfind('/', extension);
  if (slash == std::string_view::npos) return {};

  // The name comes from the server and becomes a file's, so it must not lead into another folder.
  constexpr std::string_view UNSAFE("/\\\0", 3);
  // The name runs to the end of the address, so "a/b.png?v=1" gives "b.png?v=1", and a later slash
  // makes the result empty.
  const std::string_view name = url.substr(slash + 1);
  return name.find_first_of(UNSAFE) == std::string_view::npos ? std::string(name) : std::string();
}

void Util::DownloadTexture(const std::string& url, Callback<TexturePtr> downloadResult) {
  const auto answer = [downloadResult](bool /*usedCache*/, TexturePtr texture) { downloadResult(std::move(texture)); };
  StartRoutine(DravoWebTextureCache::Instance().CGetTexture(url, {this, answer}));
}

void Util::DownloadSprite(const std::string& url, Callback<SpritePtr> downloadResult) {
  const auto toSprite = [url, downloadResult](const TexturePtr&) {
    DravoWebTextureCache::Instance().GetSprite(url, downloadResult);
  };
  DownloadTexture(url, {this, toSprite});
}

}  // namespace Zentafo
