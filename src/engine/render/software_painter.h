#pragma once

#include <vector>

#include "engine/render/crew.h"
#include "engine/render/page_cache.h"
#include "engine/render/painter.h"
#include "engine/render/raster.h"

// Paints with the processor alone, into a frame of its own that it keeps. Where no graphics card
// draws, this is quicker and smaller than a graphics driver that draws with the processor. Large changes
// are drawn in bands, one thread to a processor up to a few. For the engine's own use.
class SoftwarePainter final : public Painter {
 public:
  explicit SoftwarePainter(bool keepsFrame = true);
  ~SoftwarePainter() override;

  Texture ReadPixels(PixelRect viewport) const override;

  // The frame as last drawn, and the rectangles of it that the last drawing changed.
  const Raster& Frame() const { return _frame; }
  std::span<const PixelRect> Changed() const { return _changed; }

 private:
  struct PixelCopy;

  bool Update(glm::ivec2 surface, PixelRect viewport) override;
  std::unique_ptr<Copy> MakeCopy(const Texture& texture) override;
  void Refresh(Copy& copy, const Texture& texture, PixelRect changes) override;
  void Begin(glm::ivec2 surface, PixelRect viewport, bool isWhole) override;
  void Prepare(std::span<const DrawList::Batch> masks, std::span<const DrawList::Batch> pictures) override;
  void DrawParts(std::span<const PixelRect> parts, const std::function<void(PixelRect)>& draw) override;
  void Fill(PixelRect part, Color color) override;
  void MarkMasks(PixelRect part, std::span<const DrawList::Batch> masks) override;
  void Draw(const DrawList::Batch& batch, PixelRect part, std::span<const DrawList::Vertex> triangles) override;
  void End(glm::ivec2 surface, PixelRect viewport, std::span<const PixelRect> parts) override;

  Raster::Image ImageOf(const DrawList::Batch& batch);

  PageCache<PixelPage> _pages;
  Raster _frame;
  std::vector<PixelRect> _changed, _bands;
  std::vector<int> _drawnPages;
  Crew _crew;
};
