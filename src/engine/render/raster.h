#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

class FilledBounds;
struct SpanFunctions;
extern const SpanFunctions NATIVE_SPANS, SCALAR_SPANS;  // spans.h

// Draws triangles into pixels with the processor alone, as the game's shaders draw them with a graphics
// driver: pixel centres are sampled, edges follow the usual fill rule, pictures are read between their four
// nearest texels with clamped edges (bilinear), and colour is premultiplied and blended source-over. Each
// pixel holds a colour and eight layers of masks. Row 0 is the bottom one. For the engine's own use.
class Raster {
 public:
  // With the pixel code of the processor's own lanes, SSE2 or NEON where it has them, or of plain integers
  // (SCALAR_SPANS), which draw the same pixels.
  explicit Raster(const SpanFunctions& spans = NATIVE_SPANS) : _spans(&spans) {}

  // Whether the processor's own lanes are vectors. Without them the pixel code works on plain integers, and a
  // driver that draws with the processor draws faster.
  static bool HasVectorLanes();

  // Premultiplied colour, red in the low byte, row 0 at the bottom. Where the bounds of its pictures' texels
  // that are not clear are known, a blended picture is drawn without the clear ends of its rows.
  struct Image {
    const std::uint32_t* texels = nullptr;
    int width = 0, height = 0;
    const FilledBounds* bounds = nullptr;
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

  // Pictures as drawn at one place, before they went over what lay under them. Putting one back gives the
  // pixels that drawing them there again would, without reading a texel.
  struct Imprint {
    PixelRect box;  // the pixels that the triangles may cover
    bool blended = true;
    std::vector<std::uint32_t> colors;  // the box's rows from the bottom, premultiplied; 0 leaves a pixel alone
  };
  // The pixels of the frame that the triangles may cover, for an imprint's box.
  PixelRect BoxOf(std::span<const DrawList::Vertex> triangles) const;
  // Fills the imprint's rows from `first` to `end` with what Draw would draw. Imprints of other rows or other
  // pictures may be taken at the same time.
  void Take(std::span<const DrawList::Vertex> triangles, const Image& image, Imprint& imprint, int first,
            int end) const;
  // What Draw would have drawn, with the triangles that the imprint was taken of.
  void Put(const Imprint& imprint, PixelRect scissor, MaskTest masks);

  // Copies the part's pixels to or from others laid out as the frame's, as a layer cache keeps them.
  void CopyTo(PixelRect part, std::span<std::uint32_t> pixels) const;
  void CopyFrom(PixelRect part, std::span<const std::uint32_t> pixels);

  // Opaque, red in the low byte.
  const std::uint32_t* Row(int y) const { return &_pixels[static_cast<std::size_t>(y) * _size.x]; }

 private:
  // Pixels of the frame or of an imprint: pixel (x, y) is at `pixels[(y - origin.y) * stride + x - origin.x]`.
  struct Canvas {
    std::uint32_t* pixels;
    int stride;
    glm::ivec2 origin;
  };
  void DrawOn(Canvas canvas, std::span<const DrawList::Vertex> triangles, const Image& image, PixelRect scissor,
              bool blended, MaskTest masks) const;

  const SpanFunctions* _spans;
  glm::ivec2 _size{0, 0};
  std::vector<std::uint32_t> _pixels;
  std::vector<std::uint8_t> _masks;
};
