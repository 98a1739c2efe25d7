/*
 * Turns the recorded scene into the fewest rectangles to draw, and drives a kind of painter
 * through them. Paint lets Update follow the scenes, records the draw list, uploads the textures
 * in it, asks FindChanges for the changed parts, then calls Begin, Prepare, DrawParts and End in
 * that order. Positions in the list are vertex or triangle counts running through all picture
 * batches, and FindChanges, the hidden layers, the layer cache and DrawPictures must agree on that
 * count. DrawParts may run its callback for several parts at once, so the callback shares little
 * but the figures.
 */
#include "engine/render/painter.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <mutex>
#include <span>

#include "engine/base/hash.h"
#include "engine/render/camera.h"

namespace {

bool IsEmpty(PixelRect rect) { return rect.width <= 0 || rect.height <= 0; }

// Rectangles that do not meet give a negative size, which IsEmpty catches: x 0 to 4 against x 6 to
// 8 starts at 6 with width 4 - 6 = -2.
PixelRect Intersection(PixelRect a, PixelRect b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

// Drawing most of the frame in parts costs more than drawing it whole, which also clears it at once.
bool IsMostOf(const std::vector<PixelRect>& parts, PixelRect whole) {
  constexpr double MOST = 0.75;
  double area = 0;
  for (const PixelRect& part : parts) area += static_cast<double>(part.Area());
  return area >= MOST * static_cast<double>(whole.Area());
}

float DensityOf(PixelRect viewport) { return static_cast<float>(viewport.height) / SCREEN_SIZE.y; }

// A rectangle of the screen in the viewport's pixels.
PixelRect InPixels(Rect rect, PixelRect viewport) {
  const Vec2 density = Vec2(viewport.width, viewport.height) / SCREEN_SIZE;
  // The two edges are rounded, not the size, so rectangles that share an edge on the screen share
  // it in pixels too, without a gap or an overlap.
  const glm::ivec2 from(glm::round(rect.min * density)), to(glm::round(rect.max * density));
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Rect ExtentOf(const DrawList::Vertex* corners) {
  return {glm::min(glm::min(corners[0].position, corners[1].position), corners[2].position),
          glm::max(glm::max(corners[0].position, corners[1].position), corners[2].position)};
}

// What the quad of two triangles, as a picture is drawn, covers, if it stands upright.
std::optional<Rect> UprightInside(const DrawList::Vertex* corners, const std::optional<Rect>& clip) {
  const Rect first = ExtentOf(corners), second = ExtentOf(corners + 3);
  const Rect box{glm::min(first.min, second.min), glm::max(first.max, second.max)};
  for (int i = 0; i < 6; ++i) {
    const Vec2 at = corners[i].position;
    // The comparison is exact on purpose: a quad turned even slightly yields nothing, and it is
    // then merely drawn over what it hides. Taking it for its box would hide pictures that still
    // show at its corners.
    if ((at.x != box.min.x && at.x != box.max.x) || (at.y != box.min.y && at.y != box.max.y)) return std::nullopt;
  }
  // The two halves of one rectangle share a diagonal, and each has a corner of its own.
  const Vec2 diagonal = corners[0].position - corners[2].position, across = corners[1].position - corners[5].position;
  // Corners 0 and 2 must be opposite, and so must 1 and 5. With the next test, which makes the
  // second triangle reuse 0 and 2, this proves that the halves fill the box.
  if (diagonal.x == 0 || diagonal.y == 0 || across.x == 0 || across.y == 0) return std::nullopt;
  if (corners[3].position != corners[0].position || corners[4].position != corners[2].position) return std::nullopt;
  if (!clip) return box;
  return Rect{glm::max(box.min, clip->min), glm::min(box.max, clip->max)};
}

// The area of a triangle, in screen units, that falls inside `box`.
float AreaInside(const DrawList::Vertex* corners, Rect box) {
  const Rect extent = ExtentOf(corners);
  if (extent.min.x >= box.max.x || extent.min.y >= box.max.y || extent.max.x <= box.min.x ||
      extent.max.y <= box.min.y) {
    return 0;
  }
  if (glm::all(glm::greaterThanEqual(extent.min, box.min)) && glm::all(glm::lessThanEqual(extent.max, box.max))) {
    // A triangle wholly inside needs no clipping, only half the cross product of two sides: sides
    // (4, 0) and (0, 2) give 8 / 2 = 4.
    const Vec2 u = corners[1].position - corners[0].position, v = corners[2].position - corners[0].position;
    return std::abs(u.x * v.y - u.y * v.x) / 2;
  }
  // Clips against the left, bottom, right and top edges in turn. Each cut adds at most one corner
  // to a convex shape, so 3 + 4 = 7 fit in the nine places.
  std::array<Vec2, 9> polygon{corners[0].position, corners[1].position, corners[2].position}, clipped;
  std::size_t count = 3;
  for (int edge = 0; edge < 4 && count > 0; ++edge) {
    const int axis = edge % 2;
    const bool keepsAbove = edge < 2;
    const float limit = keepsAbove ? box.min[axis] : box.max[axis];
    const auto inside = [&](Vec2 point) { return keepsAbove ? point[axis] >= limit : point[axis] <= limit; };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 from = polygon[i], to = polygon[(i + 1) % count];
      if (inside(from)) clipped[kept++] = from;
      // The ends lie on different sides of the limit, so the divisor cannot be zero. From 1 to 7
      // with a limit of 4, the share is 3 / 6, half way along.
      if (inside(from) != inside(to))
        clipped[kept++] = from + (to - from) * ((limit - from[axis]) / (to[axis] - from[axis]));
    }
    polygon = clipped;
    count = kept;
  }
  float twiceArea = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % count];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  return std::abs(twiceArea) / 2;
}

std::uint64_t SumOf(const DrawList::State& state, std::uint64_t textureVersion, bool isMask) {
  std::uint64_t sum = Mix(static_cast<std::uint64_t>(state.page) + 2, textureVersion);
  // Each field has bits of its own, so no two settings run together: blended is bit 0, the mask
  // flag bit 1, the layers start at bit 8 and the inside bits at 16.
  sum = Mix(sum, static_cast<std::uint64_t>(state.blended) | static_cast<std::uint64_t>(isMask) << 1 |
                     static_cast<std::uint64_t>(state.masks.layers) << 8 |
                     static_cast<std::uint64_t>(state.masks.inside) << 16);
  if (state.clip) {
    for (const float bound : {state.clip->min.x, state.clip->min.y, state.clip->max.x, state.clip->max.y}) {
      sum = Mix(sum, std::bit_cast<std::uint32_t>(bound));
    }
  }
  return sum;
}

std::uint64_t SumOf(std::uint64_t state, const DrawList::Vertex* corners) {
  std::array<std::uint32_t, 3 * sizeof(DrawList::Vertex) / 4> words{};
  static_assert(sizeof words == 3 * sizeof(DrawList::Vertex));
  std::memcpy(words.data(), corners, sizeof words);
  // Two words go into each step; when their number is odd, the last is paired with 0 so that
  // nothing past the array is read.
  for (std::size_t i = 0; i < words.size(); i += 2) {
    state = Mix(state, static_cast<std::uint64_t>(words[i]) << 32 | (i + 1 < words.size() ? words[i + 1] : 0));
  }
  return state;
}

}  // namespace

Painter::~Painter() = default;

Painter::Figures Painter::Paint(glm::ivec2 surface, PixelRect viewport, bool whole) {
  // A scene that comes in is drawn whole, and so is any frame that the painter lost while it followed the scenes.
  if (Update(surface, viewport)) _damage.Forget();
  _list.RecordScene(DensityOf(viewport));
  // The map is keyed by address, and a new texture may get the address of one that is gone.
  // Without this it would find the old copy, perhaps of another size.
  std::erase_if(_uploads, [](const auto& entry) { return entry.second.source.expired(); });
  // Uploads come before FindChanges, which looks up the version of every texture in the batches
  // and would throw for one that has no entry.
  for (const auto batches : {_list.MaskBatches(), _list.Batches()}) {
    for (const DrawList::Batch& batch : batches) {
      if (batch.texture) Upload(batch.texture);
    }
  }
  Figures figures{.drawCalls = static_cast<int>(_list.MaskBatches().size() + _list.Batches().size())};

  const PixelRect all{0, 0, viewport.width, viewport.height};
  // A painter that keeps no frame has nothing to compare with, so it draws the whole viewport each
  // time.
  std::vector<PixelRect> parts = _keepsFrame ? FindChanges(surface, viewport) : std::vector{all};
  if (whole || IsMostOf(parts, all)) parts = {all};
  if (parts.empty()) return figures;
  figures.changed = true;

  Begin(surface, viewport, parts.size() == 1 && parts[0].width == all.width && parts[0].height == all.height);
  Prepare(parts, _list.MaskBatches(), _list.Batches());
  std::mutex counting;
  DrawParts(parts, [&](PixelRect part) {
    // What an opaque picture hides all over the part is left out, the scene's colour too.
    const std::optional<std::uint32_t> hidden = whole || !_keepsFrame ? std::nullopt : _damage.HiddenIn(part);
    // HiddenIn counts in triangles and DrawPictures in vertices: if the covering picture starts at
    // triangle 6, drawing starts at its first vertex, 18.
    std::size_t from = 3 * static_cast<std::size_t>(hidden.value_or(0));
    double filled = 0;
    // The layers that the painter keeps as drawn stand for the scene's colour and the pictures under them.
    if (const std::size_t kept = whole ? 0 : PutKeptLayers(part, from); kept > 0) {
      from = kept;
      filled += static_cast<double>(part.Area());
    } else if (_list.Background() && !hidden) {
      Fill(part, *_list.Background());
      filled += static_cast<double>(part.Area());
    }
    if (!_list.MaskBatches().empty()) {
      MarkMasks(part, _list.MaskBatches());
      if (_counts) {
        for (const DrawList::Batch& batch : _list.MaskBatches()) filled += Count(part, viewport, batch.triangles);
      }
    }
    // After a put back, `from` already equals the number of layers to keep, so this is skipped.
    // Otherwise drawing stops at that vertex, the part is kept as it stands, and only then do the
    // changing pictures go on top; keeping it later would put them into the cache.
    if (const std::size_t keeping = whole ? 0 : LayersToKeep(); keeping > from) {
      filled += DrawPictures(part, viewport, from, keeping);
      KeepLayers(part);
      from = keeping;
    }
    filled += DrawPictures(part, viewport, from, std::numeric_limits<std::size_t>::max());
    if (!_counts) return;
    // Each call sums into its own `filled` and takes the lock once, as parts may be drawn at the
    // same time.
    const std::lock_guard lock(counting);
    figures.filledPixels += filled;
  });
  End(surface, viewport, parts);
  return figures;
}

void Painter::DrawParts(std::span<const PixelRect> parts, const std::function<void(PixelRect)>& draw) {
  for (const PixelRect& part : parts) draw(part);
}

// What is drawn over each tile, in order: the scene's colour, the masks, then the pictures that no opaque
// picture over them hides.
std::vector<PixelRect> Painter::FindChanges(glm::ivec2 surface, PixelRect viewport) {
  const float density = DensityOf(viewport);
  _damage.Begin({viewport.width, viewport.height}, density);
  std::uint64_t scene = Mix(Mix(static_cast<std::uint64_t>(surface.x) << 32 | static_cast<std::uint32_t>(surface.y),
                                static_cast<std::uint64_t>(viewport.x) << 32 | static_cast<std::uint32_t>(viewport.y)),
                            1);
  if (const std::optional<Color> background = _list.Background()) {
    for (const float channel : {background->r, background->g, background->b}) {
      scene = Mix(scene, std::bit_cast<std::uint32_t>(channel));
    }
  }
  // This look touches every tile, so a change of it makes the whole frame count as changed instead
  // of being traced to triangles.
  if (std::exchange(_look, scene) != scene) _damage.Forget();

  std::uint32_t order = 0;
  for (const DrawList::Batch& batch : _list.Batches()) {
    // Only a picture that replaces what is under it can hide it, and a masked one may leave pixels
    // out.
    if (!batch.state.blended && !batch.state.masks.layers) {
      for (std::size_t i = 0; i + 5 < batch.triangles.size(); i += 6) {
        if (const std::optional<Rect> inside = UprightInside(&batch.triangles[i], batch.state.clip)) {
          _damage.Cover(order + static_cast<std::uint32_t>(i / 3), *inside);
        }
      }
    }
    order += static_cast<std::uint32_t>(batch.triangles.size() / 3);
  }

  order = 0;
  for (const bool isMask : {true, false}) {
    for (const DrawList::Batch& batch : isMask ? _list.MaskBatches() : _list.Batches()) {
      const std::uint64_t version = batch.texture ? _uploads.at(batch.texture.get()).version : 0;
      const std::uint64_t state = SumOf(batch.state, version, isMask);
      for (std::size_t i = 0; i + 2 < batch.triangles.size(); i += 3) {
        const std::uint64_t triangle = SumOf(state, &batch.triangles[i]);
        // The order moves on even for a triangle that its clip then drops, because DrawPictures
        // counts dropped triangles too. Masks are not among the pictures, so they take no number
        // and cannot be hidden.
        const std::uint32_t drawn = isMask ? Damage::UNHIDDEN : order++;
        Rect extent = ExtentOf(&batch.triangles[i]);
        if (batch.state.clip) {
          extent = {glm::max(extent.min, batch.state.clip->min), glm::min(extent.max, batch.state.clip->max)};
          if (glm::any(glm::greaterThan(extent.min, extent.max))) continue;
        }
        _damage.Add(triangle, extent, drawn);
      }
    }
  }
  return _damage.End();
}

// The pictures from the vertex `from` up to `end`, counted through the batches in order, and the pixels they fill.
double Painter::DrawPictures(PixelRect part, PixelRect viewport, std::size_t from, std::size_t end) {
  std::size_t start = 0;
  double filled = 0;
  for (const DrawList::Batch& batch : _list.Batches()) {
    if (start >= end) break;
    // Both ends are turned into places within this batch and held to its size. With batches of 12
    // and 6 vertices, from 12 to 15, the first gives 12 and 12 and is skipped, the second 0 and 3.
    // Taking the larger of `from` and `start` keeps the unsigned subtraction from wrapping.
    const std::size_t first = std::min(std::max(from, start) - start, batch.triangles.size());
    const std::size_t last = std::min(end - start, batch.triangles.size());
    start += batch.triangles.size();
    if (first >= last) continue;
    PixelRect clipped = part;
    if (batch.state.clip) clipped = Intersection(part, InPixels(*batch.state.clip, viewport));
    if (IsEmpty(clipped)) continue;
    const std::span triangles = std::span(batch.triangles).subspan(first, last - first);
    Draw(batch, clipped, triangles);
    if (_counts) filled += Count(clipped, viewport, triangles);
  }
  return filled;
}

double Painter::Count(PixelRect part, PixelRect viewport, std::span<const DrawList::Vertex> triangles) {
  const float density = DensityOf(viewport);
  const Rect box{Vec2(part.x, part.y) / density, Vec2(part.x + part.width, part.y + part.height) / density};
  float area = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) area += AreaInside(&triangles[i], box);
  // Areas are measured in screen units and scaled by the density on both axes: 4 units at density
  // 2 are 16 pixels. Pictures that overlap are each counted in full.
  return static_cast<double>(area) * density * density;
}

void Painter::Upload(const TexturePtr& texture) {
  // The changes are taken on a first upload as well, which then replaces them with the whole
  // texture.
  PixelRect changes = texture->TakeChanges();
  Uploaded& upload = _uploads[texture.get()];
  if (!upload.copy) {
    upload.source = texture;
    upload.copy = MakeCopy(*texture);
    changes = {0, 0, texture->Width(), texture->Height()};
  }
  if (changes.width == 0) return;
  // The count runs over all textures, so no two uploads share a version, and FindChanges sees new
  // contents although the triangles and the address are the same.
  upload.version = ++_uploadCount;
  Refresh(*upload.copy, *texture, changes);
}

std::vector<Pixel> Painter::Premultiplied(const Texture& texture, PixelRect block) {
  std::vector<Pixel> pixels(static_cast<std::size_t>(block.width) * block.height);
  auto next = pixels.begin();
  for (std::ptrdiff_t y = block.y; y < block.y + block.height; ++y) {
    const auto row = texture.Pixels().begin() + y * texture.Width() + block.x;
    next = std::transform(row, row + block.width, next, [](Pixel pixel) {
      // Adding 127 rounds to the nearest instead of down: 3 at alpha 128 is 384 + 127 = 511, and
      // 511 / 255 gives 2, where 384 / 255 would give 1.
      const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
      return Pixel{scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    });
  }
  return pixels;
}
