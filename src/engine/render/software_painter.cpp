/*
 * Draws the frame with the processor into one Raster, and avoids reading texels where earlier
 * drawings can be reused. Prepare reads the pages, measures the filled bounds of pictures, and
 * finds the stills, which are pictures drawn the same several times running. Stills get imprints,
 * and the unchanged pictures at the bottom of the list become the layer cache. Draw, PutKeptLayers
 * and KeepLayers then use these from several threads while DrawParts hands out bands, so
 * everything that they share must be settled in Prepare. Update throws all of it away when the
 * frame is lost.
 */
#include "engine/render/software_painter.h"

#include <algorithm>
#include <cstring>

#include "engine/base/hash.h"

// The premultiplied texels of a texture that the game draws into, held as a page so that ImageOf
// can treat both alike. Making one only sets its size; Refresh fills it, the first time with the
// whole texture.
struct SoftwarePainter::PixelCopy final : Copy {
  explicit PixelCopy(const Texture& texture) : page(texture.Width(), texture.Height()) {}
  PixelPage page;
};

namespace {

// Crew::DRAWING_THREADS draw; pages are read on a few more as a scene comes in.
constexpr int MOST_THREADS = 4;

// Changes smaller than this are drawn by one thread, and no band is thinner.
constexpr long SHARED_AREA = 128L * 128;
constexpr int THINNEST_BAND = 16;

// Bands for each thread, so that one that draws little can take another.
constexpr int BANDS_A_THREAD = 3;

// A picture drawn the same in so many drawings in a row is likely to stay, and is worth an imprint if it is
// this large. Imprints are taken of a screenful at most in one drawing, and of a few in all, but never of more
// than some 24 MB on a large screen.
constexpr int STILL_AFTER = 3;
constexpr long LEAST_IMPRINT = 64L * 64;
constexpr long IMPRINTS_A_DRAWING = 1, MOST_IMPRINTS = 4;  // screenfuls
constexpr long MOST_IMPRINTED = 6'000'000;                 // pixels
constexpr int IMPRINT_ROWS = 32;                           // taken by one thread at a time

// Clip and masks are left out, since an imprint is put back under whatever clip and masks apply
// then. Different pictures may share a key, so FindStills compares the triangles as well.
std::uint64_t KeyOf(const DrawList::State& state, std::span<const DrawList::Vertex> triangles) {
  std::uint64_t key = Mix(static_cast<std::uint64_t>(state.page) + 1, state.blended);
  std::uint32_t word = 0;
  for (const DrawList::Vertex& vertex : triangles) {
    for (const float value : {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y}) {
      std::memcpy(&word, &value, sizeof word);
      key = Mix(key, word);
    }
    key = Mix(key, vertex.tint);
  }
  return key;
}

// The columns of tiles that a width of pixels reaches into.
int TileColumns(int width) { return (width + Damage::TILE - 1) / Damage::TILE; }

// Compares bytes, not numbers, so 0 and -0 differ; that costs a fresh drawing but never a wrong
// one. Empty spans may have no data and are not handed to memcmp.
bool IsSame(std::span<const DrawList::Vertex> a, std::span<const DrawList::Vertex> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

SoftwarePainter::SoftwarePainter(bool keepsFrame)
    : Painter(keepsFrame), _keepsImprints(keepsFrame), _crew(std::min(Crew::AvailableProcessors(), MOST_THREADS)) {}

SoftwarePainter::~SoftwarePainter() = default;

bool SoftwarePainter::Update(glm::ivec2, PixelRect viewport) {
  // When nothing changes, End is not reached, and the list must then be empty instead of naming
  // the last drawing's parts.
  _changed.clear();
  bool isLost = _pages.Update();
  const glm::ivec2 size(viewport.width, viewport.height);
  if (_frame.Size() != size) {
    _frame.Resize(size);
    isLost = true;
  }
  // Imprints and kept layers were made from the old pages at the old size. The running total goes
  // back to 0 with them, or the room for new imprints would shrink for good.
  if (isLost) {
    _stills.clear();
    _imprinted = 0;
    _layerCache = {};
  }
  return isLost;
}

std::unique_ptr<Painter::Copy> SoftwarePainter::MakeCopy(const Texture& texture) {
  return std::make_unique<PixelCopy>(texture);
}

void SoftwarePainter::Refresh(Copy& copy, const Texture& texture, PixelRect changes) {
  PixelPage& page = static_cast<PixelCopy&>(copy).page;
  const std::vector<Pixel> pixels = Premultiplied(texture, changes);
  for (int row = 0; row < changes.height; ++row) {
    // The block is packed tightly while the page keeps its own width: for a change at (10, 5), 20
    // wide, in a page of width 100, row 1 goes from pixel 20 to texel 6 * 100 + 10 = 610.
    std::memcpy(&page.texels[static_cast<std::size_t>(changes.y + row) * page.width + changes.x],
                &pixels[static_cast<std::size_t>(row) * changes.width], changes.width * sizeof(Pixel));
  }
}

void SoftwarePainter::Begin(glm::ivec2, PixelRect, bool) {}

// Pages are read before the parts are drawn, several at once as a scene comes in.
void SoftwarePainter::Prepare(std::span<const PixelRect> parts, std::span<const DrawList::Batch> masks,
                              std::span<const DrawList::Batch> pictures) {
  _drawnPages.clear();
  for (const auto batches : {masks, pictures}) {
    for (const DrawList::Batch& batch : batches) {
      if (!batch.texture && std::ranges::find(_drawnPages, batch.state.page) == _drawnPages.end()) {
        _drawnPages.push_back(batch.state.page);
      }
    }
  }
  // The list names each page once, so no two jobs read the same one.
  _pages.Read(_drawnPages,
              [this](std::size_t count, const std::function<void(std::size_t)>& job) { _crew.Run(count, job); });
  // This needs the texels just read, and comes before the imprints, which are drawn with the same
  // images.
  MeasureBounds(pictures);
  if (_keepsImprints) FindStills(parts, pictures);
}

// The bounds of the texels that are not clear of each blended picture drawn, measured once for each page read.
void SoftwarePainter::MeasureBounds(std::span<const DrawList::Batch> pictures) {
  struct Measuring {
    PixelPage* page;
    FilledBounds::Rect rect;
    FilledBounds::Octagon octagon;
  };
  std::vector<Measuring> jobs;
  for (const DrawList::Batch& batch : pictures) {
    // Only blended pictures are drawn without their clear ends, and a texture's texels may change
    // after they were measured.
    if (batch.texture || !batch.state.blended) continue;
    PixelPage& page = _pages.Get(batch.state.page);
    for (std::size_t i = 0; i + 2 < batch.triangles.size(); i += 3) {
      const FilledBounds::Rect rect = FilledBounds::RectOf(&batch.triangles[i], page.width, page.height);
      if (page.bounds.Find(rect)) continue;
      // The page knows nothing yet of what waits in this list, so the list is searched too; the
      // two halves of one quad often ask for the same rectangle.
      if (std::ranges::any_of(jobs, [&](const Measuring& job) { return job.page == &page && job.rect == rect; })) {
        continue;
      }
      jobs.push_back({&page, rect, {}});
    }
  }
  _crew.Run(jobs.size(), [&](std::size_t i) {
    Measuring& job = jobs[i];
    job.octagon = FilledBounds::Measure(job.page->texels.get(), job.page->width, job.rect);
  });
  // The threads write only their own job's octagon. The pages' bounds are added to here, by one
  // thread, once all have finished.
  for (const Measuring& job : jobs) job.page->bounds.Add(job.rect, job.octagon);
}

std::span<const DrawList::Vertex> SoftwarePainter::TrianglesOf(const DrawList::Batch& batch,
                                                               std::size_t picture) const {
  // `pictures` holds the first vertex of each picture, and the last one runs to the end of the
  // batch: with starts 0, 6, 18 and 24 vertices, picture 1 is 6 to 17 and picture 2 is 18 to 23.
  const std::size_t end = picture + 1 < batch.pictures.size() ? batch.pictures[picture + 1] : batch.triangles.size();
  return std::span(batch.triangles).subspan(batch.pictures[picture], end - batch.pictures[picture]);
}

// Pictures that stay where they are are drawn from their imprints. Those that have stayed long enough, and
// that this drawing draws, have theirs taken now, on the crew's threads.
void SoftwarePainter::FindStills(std::span<const PixelRect> parts, std::span<const DrawList::Batch> pictures) {
  ++_drawings;
  // Draw finds a batch's index from its address, so the batches must stay where they are until the
  // parts are drawn.
  _batches = pictures.data();
  _firstOfBatch.clear();
  _imprints.clear();
  const long screenful = PixelRect{0, 0, _frame.Size().x, _frame.Size().y}.Area();
  // In pixels. At 1280 by 720 four screenfuls are 3,686,400, which is the limit; at 1920 by 1080
  // they would be 8,294,400, so the fixed 6,000,000 holds.
  const long most = std::min(MOST_IMPRINTS * screenful, MOST_IMPRINTED);
  long taking = 0;
  struct Taking {
    Still* still;
    Raster::Image image;
    int first, end;
  };
  std::vector<Taking> jobs;
  // The layers under the first picture that was not drawn the same in the drawing before.
  std::size_t under = 0, start = 0;
  bool isUnder = true;
  for (const DrawList::Batch& batch : pictures) {
    _firstOfBatch.push_back(_imprints.size());
    const auto ends = [&](std::size_t picture) {
      // Only the first call counts, as it marks the lowest picture that changed. After a batch of
      // 60 vertices, a picture that starts at 6 in the next sets `under` to 66.
      if (std::exchange(isUnder, false)) under = start + batch.pictures[picture];
    };
    for (std::size_t picture = 0; picture < batch.pictures.size(); ++picture) {
      // Every picture gets an entry, even one that is skipped below, since Draw looks imprints up
      // by the picture's index.
      _imprints.push_back(nullptr);
      // A texture may change under the same triangles, and a masked picture depends on mask shapes
      // that FindKeptLayers does not compare, so neither may be among the kept layers.
      if (batch.texture || batch.state.masks.layers) ends(picture);
      if (batch.texture) continue;  // the game may draw into it
      const std::span triangles = TrianglesOf(batch, picture);
      auto [entry, isNew] = _stills.try_emplace(KeyOf(batch.state, triangles));
      Still& still = entry->second;
      if (!isNew && (still.state.page != batch.state.page || still.state.blended != batch.state.blended ||
                     !IsSame(still.triangles, triangles))) {
        ends(picture);
        // The entry belongs to a picture already met in this drawing and stays with it; this one
        // goes without an imprint. An entry from an earlier drawing is replaced instead, and its
        // area is given back.
        if (still.seen == _drawings) continue;  // another picture of this drawing has the key
        if (still.imprint) _imprinted -= still.imprint->box.Area();
        still = {};
        isNew = true;
      }
      if (isNew) {
        still.triangles.assign(triangles.begin(), triangles.end());
        still.state = batch.state;
      }
      // A picture that appears twice in one drawing counts once, or it would seem still too soon.
      if (still.seen != _drawings) {
        // Counts drawings, not frames: a frame without changes never gets here.
        still.drawings = still.seen + 1 == _drawings ? still.drawings + 1 : 1;
        still.seen = _drawings;
      }
      // A count of 1 means that the drawing before did not have this picture, so the layers under
      // it end here.
      if (still.drawings < 2) ends(picture);
      if (!still.imprint && still.drawings >= STILL_AFTER) {
        const PixelRect box = _frame.BoxOf(triangles);
        const long area = box.Area();
        // A picture outside the parts would cost an imprint that this drawing does not use. It
        // keeps its count and is tried again next time, as are those that exceed the limits.
        const bool isDrawn = std::ranges::any_of(parts, [&](const PixelRect& part) { return part.Overlaps(box); });
        if (!isDrawn || area < LEAST_IMPRINT || taking + area > IMPRINTS_A_DRAWING * screenful ||
            _imprinted + area > most) {
          continue;
        }
        taking += area;
        _imprinted += area;
        still.imprint = Raster::Imprint{.box = box,
                                        .blended = batch.state.blended,
                                        .colors = std::vector<std::uint32_t>(static_cast<std::size_t>(area))};
        const Raster::Image image = ImageOf(batch);
        // Strips let several threads share a tall picture: a box from row 10 that is 70 high gives
        // rows 10 to 41, 42 to 73 and 74 to 79.
        for (int row = box.y; row < box.y + box.height; row += IMPRINT_ROWS) {
          jobs.push_back({&still, image, row, std::min(row + IMPRINT_ROWS, box.y + box.height)});
        }
      }
      if (still.imprint) _imprints.back() = &*still.imprint;
    }
    start += batch.triangles.size();
  }
  // No picture changed, so all of them can be kept.
  if (isUnder) under = start;
  FindKeptLayers(pictures, under);
  // The imprints are already listed for Draw but hold only zeros until these jobs are done, which
  // must be before any part is drawn.
  _crew.Run(jobs.size(), [&](std::size_t i) {
    const Taking& job = jobs[i];
    _frame.Take(job.still->triangles, job.image, *job.still->imprint, job.first, job.end);
  });
  // Only pictures that this drawing did not see are dropped, so no imprint that Draw is about to
  // use goes with them.
  std::erase_if(_stills, [this](const auto& entry) {
    const Still& still = entry.second;
    if (still.seen == _drawings) return false;
    if (still.imprint) _imprinted -= still.imprint->box.Area();
    return true;
  });
}

// The layers kept stay as long as the same pictures, the same scene's colour under them, lie under all that
// changes.
void SoftwarePainter::FindKeptLayers(std::span<const DrawList::Batch> pictures, std::size_t under) {
  LayerCache::Layers layers{.background = Background()};
  std::size_t start = 0;
  for (const DrawList::Batch& batch : pictures) {
    if (start >= under) break;
    // The last batch may be kept in part: with `under` at 66 and a first batch of 60, the second
    // gives 6.
    const std::size_t count = std::min(under - start, batch.triangles.size());
    layers.states.push_back(batch.state);
    layers.counts.push_back(count);
    layers.triangles.insert(layers.triangles.end(), batch.triangles.begin(),
                            batch.triangles.begin() + static_cast<std::ptrdiff_t>(count));
    start += batch.triangles.size();
  }
  LayerCache& cache = _layerCache;
  // Any difference, a change in the number of layers too, makes all kept pixels stale. Clearing
  // the marks is enough, and the pixels' memory is used again.
  if (layers.counts != cache.layers.counts || layers.states != cache.layers.states ||
      layers.background != cache.layers.background || !IsSame(layers.triangles, cache.layers.triangles)) {
    cache.layers = std::move(layers);
    std::ranges::fill(cache.kept, std::uint8_t{0});
  }
  cache.vertices = under;
  // Memory is taken only once there are layers to keep. The marks are one for each column of tiles
  // in each row of pixels, so a band can start at any row.
  if (under > 0 && cache.pixels.empty()) {
    const glm::ivec2 size = _frame.Size();
    cache.pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    cache.kept.assign(static_cast<std::size_t>(size.y) * TileColumns(size.x), 0);
  }
}

bool SoftwarePainter::LayerCache::Covers(PixelRect part, glm::ivec2 size) const {
  const int columns = TileColumns(size.x);
  // Rounds outward, so a tile that the part only touches must have been kept as well.
  const int first = part.x / Damage::TILE, end = TileColumns(part.x + part.width);
  for (int y = part.y; y < part.y + part.height; ++y) {
    for (int column = first; column < end; ++column) {
      if (!kept[static_cast<std::size_t>(y) * columns + column]) return false;
    }
  }
  return true;
}

void SoftwarePainter::LayerCache::Mark(PixelRect part, glm::ivec2 size) {
  const int columns = TileColumns(size.x);
  // Rounds inward, the opposite of Covers: a tile that the part covers only partly across is not
  // marked, as the rest of it was not copied. The last column may be narrower than a tile, so
  // reaching the frame's right edge completes it.
  const int first = TileColumns(part.x);
  const int end = part.x + part.width >= size.x ? columns : (part.x + part.width) / Damage::TILE;
  for (int y = part.y; y < part.y + part.height; ++y) {
    for (int column = first; column < end; ++column) kept[static_cast<std::size_t>(y) * columns + column] = 1;
  }
}

std::size_t SoftwarePainter::PutKeptLayers(PixelRect part, std::size_t from) {
  LayerCache& cache = _layerCache;
  // When an opaque picture already lets drawing start at or past the kept layers, copying them
  // would gain nothing.
  if (cache.vertices <= from || cache.pixels.empty() || !cache.Covers(part, _frame.Size())) return 0;
  _frame.CopyFrom(part, cache.pixels);
  return cache.vertices;
}

std::size_t SoftwarePainter::LayersToKeep() const { return _layerCache.pixels.empty() ? 0 : _layerCache.vertices; }

void SoftwarePainter::KeepLayers(PixelRect part) {
  // The pixels are copied in before they are marked as kept. Bands do not overlap, so threads that
  // do this at once write different places.
  _frame.CopyTo(part, _layerCache.pixels);
  _layerCache.Mark(part, _frame.Size());
}

void SoftwarePainter::DrawParts(std::span<const PixelRect> parts, const std::function<void(PixelRect)>& draw) {
  const PageCache<PixelPage>::Drawing drawing(_pages);  // Prepare has read every page that is drawn
  long area = 0;
  for (const PixelRect& part : parts) area += part.Area();
  const int threads = std::min(_crew.Size(), Crew::DRAWING_THREADS);
  // A small change is not worth waking other threads for, and its parts are drawn as they come.
  if (threads == 1 || area < SHARED_AREA) {
    for (const PixelRect& part : parts) draw(part);
    return;
  }
  // Bands of about the same area, each within one part.
  const long bandArea = std::max<long>(area / (static_cast<long>(threads) * BANDS_A_THREAD), 1);
  _bands.clear();
  for (const PixelRect& part : parts) {
    const int rows = std::clamp(static_cast<int>(bandArea / std::max(part.width, 1)), THINNEST_BAND, part.height);
    // With two threads, a part of 400 by 300 has bands of 120,000 / 6 = 20,000 pixels, which is 50
    // rows each. The last band takes the rows that remain.
    for (int y = part.y; y < part.y + part.height; y += rows) {
      _bands.push_back({part.x, y, part.width, std::min(rows, part.y + part.height - y)});
    }
  }
  _crew.Run(
      _bands.size(), [&](std::size_t band) { draw(_bands[band]); }, threads);
}

void SoftwarePainter::Fill(PixelRect part, Color color) { _frame.Fill(part, color); }

void SoftwarePainter::MarkMasks(PixelRect part, std::span<const DrawList::Batch> masks) {
  // The raster keeps its mask bits between drawings, so old marks would still let pictures through
  // or hold them back.
  _frame.ClearMasks(part);
  for (const DrawList::Batch& batch : masks) {
    _frame.Mark(batch.triangles, ImageOf(batch), part, batch.state.masks.layers);
  }
}

// The triangles given, some of the batch's, with what imprints there are of whole pictures among them.
void SoftwarePainter::Draw(const DrawList::Batch& batch, PixelRect part, std::span<const DrawList::Vertex> triangles) {
  // FindStills did not run, so there are no imprints or batch indices to look up.
  if (!_keepsImprints) {
    _frame.Draw(triangles, ImageOf(batch), part, batch.state.blended, batch.state.masks);
    return;
  }
  // Works only because the triangles are a stretch of this very batch's own, as DrawPictures
  // passes them.
  const auto from = static_cast<std::size_t>(triangles.data() - batch.triangles.data());
  const std::size_t end = from + triangles.size();
  const auto imprints = std::span(_imprints).subspan(_firstOfBatch[static_cast<std::size_t>(&batch - _batches)]);
  std::size_t drawn = from;
  const auto drawUpTo = [&](std::size_t last) {
    if (last > drawn) {
      _frame.Draw(std::span(batch.triangles).subspan(drawn, last - drawn), ImageOf(batch), part, batch.state.blended,
                  batch.state.masks);
    }
  };
  for (std::size_t picture = 0; picture < batch.pictures.size(); ++picture) {
    const std::size_t first = batch.pictures[picture], size = TrianglesOf(batch, picture).size();
    // An imprint holds a whole picture, so one that the stretch cuts into is drawn from its
    // texels.
    if (!imprints[picture] || first < from || first + size > end) continue;
    // What lies before the picture is drawn first, to keep the order that blending depends on.
    // With pictures at 0, 6, 12 and 18, a stretch from 6 to 24 and an imprint for 12, it draws 6
    // to 11, puts the imprint, then draws 18 to 23.
    drawUpTo(first);
    _frame.Put(*imprints[picture], part, batch.state.masks);
    drawn = first + size;
  }
  drawUpTo(end);
}

void SoftwarePainter::End(glm::ivec2, PixelRect, std::span<const PixelRect> parts) {
  _changed.assign(parts.begin(), parts.end());
}

Raster::Image SoftwarePainter::ImageOf(const DrawList::Batch& batch) {
  // The cast holds because MakeCopy makes no other kind of copy, and Paint has uploaded each
  // batch's texture before anything asks for its image.
  if (batch.texture) return static_cast<const PixelCopy&>(CopyOf(*batch.texture)).page.Image();
  return _pages.Get(batch.state.page).Image();
}

// The viewport is not needed, as the frame has just its size and leaves out the rest of the
// surface.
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
