#include "engine/render/software_painter.h"

#include <cstring>

struct SoftwarePainter::PixelCopy final : Copy {
  explicit PixelCopy(const Texture& texture) : page(texture.Width(), texture.Height()) {}
  PixelPage page;
};

SoftwarePainter::SoftwarePainter(bool keepsFrame) : Painter(keepsFrame) {}

SoftwarePainter::~SoftwarePainter() = default;

bool SoftwarePainter::Update(glm::ivec2, PixelRect viewport) {
  _changed.clear();
  const bool sceneCameIn = _pages.Update();
  const glm::ivec2 size(viewport.width, viewport.height);
  if (_frame.Size() == size) return sceneCameIn;
  _frame.Resize(size);
  return true;
}

std::unique_ptr<Painter::Copy> SoftwarePainter::MakeCopy(const Texture& texture) {
  return std::make_unique<PixelCopy>(texture);
}

void SoftwarePainter::Refresh(Copy& copy, const Texture& texture, PixelRect changes) {
  PixelPage& page = static_cast<PixelCopy&>(copy).page;
  const std::vector<Pixel> pixels = Premultiplied(texture, changes);
  for (int row = 0; row < changes.height; ++row) {
    std::memcpy(&page.texels[static_cast<std::size_t>(changes.y + row) * page.width + changes.x],
                &pixels[static_cast<std::size_t>(row) * changes.width], changes.width * sizeof(Pixel));
  }
}

void SoftwarePainter::Begin(glm::ivec2, PixelRect, bool) {}

void SoftwarePainter::Fill(PixelRect part, Color color) { _frame.Fill(part, color); }

void SoftwarePainter::MarkMasks(PixelRect part, std::span<const DrawList::Batch> masks) {
  _frame.ClearMasks(part);
  for (const DrawList::Batch& batch : masks) {
    _frame.Mark(batch.triangles, ImageOf(batch), part, batch.state.masks.layers);
  }
}

void SoftwarePainter::Draw(const DrawList::Batch& batch, PixelRect part, std::span<const DrawList::Vertex> triangles) {
  _frame.Draw(triangles, ImageOf(batch), part, batch.state.blended, batch.state.masks);
}

void SoftwarePainter::End(glm::ivec2, PixelRect, std::span<const PixelRect> parts) {
  _changed.assign(parts.begin(), parts.end());
}

Raster::Image SoftwarePainter::ImageOf(const DrawList::Batch& batch) {
  if (batch.texture) return static_cast<const PixelCopy&>(CopyOf(*batch.texture)).page.Image();
  return _pages.Get(batch.state.page).Image();
}

Texture SoftwarePainter::ReadPixels(PixelRect) const {
  const glm::ivec2 size = _frame.Size();
  std::vector<Pixel> pixels(static_cast<std::size_t>(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(static_cast<void*>(&pixels[static_cast<std::size_t>(y) * size.x]), _frame.Row(y),
                size.x * sizeof(Pixel));
  }
  Texture texture(size.x, size.y);
  texture.SetPixels({0, 0, size.x, size.y}, pixels);
  return texture;
}
