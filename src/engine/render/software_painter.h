#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/crew.h"
#include "engine/render/page_cache.h"
#include "engine/render/painter.h"
#include "engine/render/raster.h"

// Paints with the processor alone, into a frame of its own that it keeps. Where no graphics card
// draws, this is quicker and smaller than a graphics driver that draws with the processor. Large changes
// are drawn in bands by two threads where there are two processors. A picture that stays where it is drawn is
// drawn again from an imprint of it, a layer cache of its colours before blending, which gives the same pixels
// without reading its texels; one that draws every frame whole draws every picture from its texels. For the
// engine's own use.
class SoftwarePainter final : public Painter {
 public:
  explicit SoftwarePainter(bool keepsFrame = true);
  ~SoftwarePainter() override;

  Texture ReadPixels(PixelRect viewport) const override;

  // The frame as last drawn, and the rectangles of it that the last drawing changed.
  const Raster& Frame() const { return _frame; }
  std::span<const PixelRect> Changed() const { return _changed; }

  // Of the imprints held now.
  long ImprintedPixels() const { return _imprinted; }

  // The vertices of the batches, in order, under which the frame is kept as drawn.
  std::size_t KeptLayers() const { return LayersToKeep(); }

 private:
  struct PixelCopy;

  bool Update(glm::ivec2 surface, PixelRect viewport) override;
  std::unique_ptr<Copy> MakeCopy(const Texture& texture) override;
  void Refresh(Copy& copy, const Texture& texture, PixelRect changes) override;
  void Begin(glm::ivec2 surface, PixelRect viewport, bool isWhole) override;
  void Prepare(std::span<const PixelRect> parts, std::span<const DrawList::Batch> masks,
               std::span<const DrawList::Batch> pictures) override;
  void DrawParts(std::span<const PixelRect> parts, const std::function<void(PixelRect)>& draw) override;
  void Fill(PixelRect part, Color color) override;
  std::size_t PutKeptLayers(PixelRect part, std::size_t from) override;
  std::size_t LayersToKeep() const override;
  void KeepLayers(PixelRect part) override;
  void MarkMasks(PixelRect part, std::span<const DrawList::Batch> masks) override;
  void Draw(const DrawList::Batch& batch, PixelRect part, std::span<const DrawList::Vertex> triangles) override;
  void End(glm::ivec2 surface, PixelRect viewport, std::span<const PixelRect> parts) override;

  Raster::Image ImageOf(const DrawList::Batch& batch);

  // A picture of a page that the drawings before drew at the same place, and how it looked there.
  struct Still {
    std::vector<DrawList::Vertex> triangles;
    DrawList::State state;
    std::uint64_t seen = 0;  // the last drawing that it was in
    int drawings = 0;        // in a row, up to that one
    std::optional<Raster::Imprint> imprint;
  };
  void MeasureBounds(std::span<const DrawList::Batch> pictures);
  void FindStills(std::span<const PixelRect> parts, std::span<const DrawList::Batch> pictures);
  void FindKeptLayers(std::span<const DrawList::Batch> pictures, std::size_t under);
  std::span<const DrawList::Vertex> TrianglesOf(const DrawList::Batch& batch, std::size_t picture) const;

  PageCache<PixelPage> _pages;
  bool _keepsImprints;
  std::unordered_map<std::uint64_t, Still> _stills;
  std::uint64_t _drawings = 0;
  long _imprinted = 0;                            // pixels, in all imprints
  const DrawList::Batch* _batches = nullptr;      // of this drawing
  std::vector<std::size_t> _firstOfBatch;         // in _imprints
  std::vector<const Raster::Imprint*> _imprints;  // for each picture of each batch, in order, or null
  // The frame as drawn up to the first picture that changed in the last drawings, over the scene's colour,
  // where it has been drawn since they came to lie there: a layer cache.
  struct LayerCache {
    struct Layers {
      std::optional<Color> background;
      std::vector<DrawList::State> states;  // of the batches that they hold
      std::vector<std::size_t> counts;      // of each batch's vertices that they hold
      std::vector<DrawList::Vertex> triangles;
    } layers;
    std::size_t vertices = 0;  // of the batches in order, that it holds now
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> kept;  // for each row of pixels and column of tiles, whether they are kept
    // Whether every row of the part is kept in every column of tiles that it touches.
    bool Covers(PixelRect part, glm::ivec2 size) const;
    // Marks the part's rows as kept in the columns of tiles that it covers whole.
    void Mark(PixelRect part, glm::ivec2 size);
  };
  LayerCache _layerCache;
  Raster _frame;
  std::vector<PixelRect> _changed, _bands;
  std::vector<int> _drawnPages;
  Crew _crew;
};
