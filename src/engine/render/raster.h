#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

// Draws triangles into pixels with the processor alone, as the game's shaders draw them with a graphics
// driver: pixel centres are sampled, edges follow the usual fill rule, pictures are read between their four
// nearest texels with clamped edges, and colour is premultiplied. Each pixel holds a colour and eight layers
// of masks. Row 0 is the bottom one. For the engine's own use.
class Raster {
 public:
  // Premultiplied colour, red in the low byte, row 0 at the bottom.
  struct Image {
    const std::uint32_t* texels = nullptr;
    int width = 0, height = 0;
  };

  void Resize(glm::ivec2 size);  // what it held is lost
  glm::ivec2 Size() const { return _size; }

  void Fill(PixelRect part, Color color);
  void ClearMasks(PixelRect part);

  // Sets `layers` where the picture is at least half opaque.
  void Mark(std::span<const DrawList::Vertex> triangles, const Image& image, PixelRect scissor, std::uint8_t layers);

  // Draws the picture times the tint, over what is there or in its place, where the masks pass.
  void Draw(std::span<const DrawList::Vertex> triangles, const Image& image, PixelRect scissor, bool blended,
            MaskTest masks);

  // Opaque, red in the low byte.
  const std::uint32_t* Row(int y) const { return &_pixels[static_cast<std::size_t>(y) * _size.x]; }

 private:
  glm::ivec2 _size{0, 0};
  std::vector<std::uint32_t> _pixels;
  std::vector<std::uint8_t> _masks;
};
