#include "engine/render/software_painter.h"

#include <algorithm>
#include <cstring>

struct SoftwarePainter::PixelCopy final : Copy {
  explicit PixelCopy(const Texture& texture) : page(texture.Width(), texture.Height()) {}
  PixelPage page;
};

namespace {

// More threads than this wait on memory more than they draw.
constexpr int MOST_THREADS = 4;

// Changes smaller than this are drawn by one thread, and no band is thinner.
constexpr long SHARED_AREA = 128L * 128;
constexpr int THINNEST_BAND = 16;

// Bands for each thread, so that one that draws little can take another.
constexpr int BANDS_A_THREAD = 3;

}  // namespace

SoftwarePainter::SoftwarePainter(bool keepsFrame)
    : Painter(keepsFrame), _crew(std::min(Crew::AvailableProcessors(), MOST_THREADS)) {}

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

// Pages are read before the parts are drawn, several at once as a scene comes in.
void SoftwarePainter::Prepare(std::span<const DrawList::Batch> masks, std::span<const DrawList::Batch> pictures) {
  _drawnPages.clear();
  for (const auto batches : {masks, pictures}) {
    for (const DrawList::Batch& batch : batches) {
      if (!batch.texture && std::ranges::find(_drawnPages, batch.state.page) == _drawnPages.end()) {
        _drawnPages.push_back(batch.state.page);
      }
    }
  }
  _pages.Read(_drawnPages,
              [this](std::size_t count, const std::function<void(std::size_t)>& job) { _crew.Run(count, job); });
}

void SoftwarePainter::DrawParts(std::span<const PixelRect> parts, const std::function<void(PixelRect)>& draw) {
  long area = 0;
  for (const PixelRect& part : parts) area += static_cast<long>(part.width) * part.height;
  if (_crew.Size() == 1 || area < SHARED_AREA) {
    for (const PixelRect& part : parts) draw(part);
    return;
  }
  // Bands of about the same area, each within one part.
  const long bandArea = std::max<long>(area / (static_cast<long>(_crew.Size()) * BANDS_A_THREAD), 1);
  _bands.clear();
  for (const PixelRect& part : parts) {
    const int rows = std::clamp(static_cast<int>(bandArea / std::max(part.width, 1)), THINNEST_BAND, part.height);
    for (int y = part.y; y < part.y + part.height; y += rows) {
      _bands.push_back({part.x, y, part.width, std::min(rows, part.y + part.height - y)});
    }
  }
  _crew.Run(_bands.size(), [&](std::size_t band) { draw(_bands[band]); });
}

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
