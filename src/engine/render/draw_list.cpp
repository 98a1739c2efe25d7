#include "engine/render/draw_list.h"

#include <array>

#include "engine/base/fault.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scenes.h"

namespace {

constexpr Rect SCREEN{{0, 0}, SCREEN_SIZE};
constexpr std::size_t MAX_CORNERS = 8;

// How many batches back a picture may look for one to join.
constexpr std::size_t BATCH_REACH = 12;

// Below this area, blending an opaque picture is cheaper than a draw call of its own.
constexpr float UNBLENDED_AREA = 200 * 200;

// Drawn smaller than this share of its own area, a picture's cells cost more in triangles than they spare.
constexpr float LEAST_CELL_AREA = 0.5f;

// Opaque tiles overlap by this much, so that rounding never opens a seam between them.
constexpr float TILE_OVERLAP = 1.0f / 32;

bool Overlap(Rect a, Rect b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Encloses(Rect outer, Rect inner) {
  return glm::min(outer.min, inner.min) == outer.min && glm::max(outer.max, inner.max) == outer.max;
}

Rect ExtentOf(std::span<const DrawList::Vertex> corners) {
  Rect extent{corners[0].position, corners[0].position};
  for (const DrawList::Vertex& corner : corners.subspan(1)) {
    extent = {glm::min(extent.min, corner.position), glm::max(extent.max, corner.position)};
  }
  return extent;
}

std::uint32_t Pack(Color tint) {
  if (tint == WHITE) return DrawList::NO_TINT;
  const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
  const auto byte = [alpha](float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * alpha * 255));
  };
  return byte(tint.r) | byte(tint.g) << 8 | byte(tint.b) << 16 | byte(1) << 24;
}

// Whether the screen lies inside the quad with a margin, so that none of its pixels falls near the quad's edges.
bool Covers(const Affine& toScreen, Rect quad) {
  constexpr Vec2 MARGIN{1, 1};
  const Affine toQuad = toScreen.Inverse();
  const std::array corners{SCREEN.min - MARGIN, Vec2(SCREEN.max.x, SCREEN.min.y) + Vec2(MARGIN.x, -MARGIN.y),
                           SCREEN.max + MARGIN, Vec2(SCREEN.min.x, SCREEN.max.y) + Vec2(-MARGIN.x, MARGIN.y)};
  return std::ranges::all_of(corners, [&](Vec2 corner) { return quad.Contains(toQuad * corner); });
}

// Exactly `from` at 0 and `to` at 1, so that a grid's outer lines fall on the quad's own edges.
Vec2 Between(Vec2 from, Vec2 to, Vec2 share) { return (1.0f - share) * from + share * to; }

}  // namespace

// Joining an earlier batch draws a picture early, which shows only if it overlaps something between.
DrawList::Batch& DrawList::Queue::BatchFor(const State& state, Rect extent) {
  for (std::size_t back = 1; back <= std::min(_used, BATCH_REACH); ++back) {
    Batch& batch = _batches[_used - back];
    if (batch.state == state) {
      batch.extent = {glm::min(batch.extent.min, extent.min), glm::max(batch.extent.max, extent.max)};
      return batch;
    }
    if (Overlap(batch.extent, extent)) break;
  }
  if (_used == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_used++];
  batch.state = state;
  batch.extent = extent;
  batch.triangles.clear();
  batch.pictures.clear();
  return batch;
}

void DrawList::Queue::Clear() {
  for (; _used > 0; --_used) _batches[_used - 1].texture.reset();
}

void DrawList::Draw(const Sprite& sprite, const Affine& transform, Color tint) {
  const std::uint32_t packed = Pack(tint);
  const Affine toScreen = _view * transform;
  if (packed == 0 || toScreen.Determinant() == 0) return;

  const Rect quad = sprite._quad, uv = sprite._uv;
  std::array<Vertex, 4> corners{{{toScreen * quad.min, uv.min, packed},
                                 {toScreen * Vec2(quad.max.x, quad.min.y), {uv.max.x, uv.min.y}, packed},
                                 {toScreen * quad.max, uv.max, packed},
                                 {toScreen * Vec2(quad.min.x, quad.max.y), {uv.min.x, uv.max.y}, packed}}};
  const Rect extent = ExtentOf(corners);
  State state = _state;
  const bool isUpright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
  const float area = std::abs(toScreen.Determinant()) * _pixelsPerUnit * _pixelsPerUnit;
  // At an angle, the cells' outer edges may round otherwise than the quad's, which shows only where the picture's
  // outermost pixels do and the screen has pixels there.
  if (!sprite._opaque && !sprite._cells.kept.empty() && area >= LEAST_CELL_AREA &&
      (isUpright || sprite._cells.clearEdge || Covers(toScreen, sprite._quad))) {
    AppendCells(sprite, state, toScreen, packed);
    return;
  }
  if (sprite._opaque && tint.a >= 1 && _target == &_pictures) {
    if (isUpright && Encloses(extent, SCREEN) && !state.clip && !state.masks.layers) {
      _pictures.Clear();
      _background.reset();
    } else {
      for (Vertex& corner : corners) corner.position += glm::sign(corner.position - extent.Center()) * TILE_OVERLAP;
    }
    state.blended = extent.Size().x * extent.Size().y < UNBLENDED_AREA;
  }
  Append(sprite, state, extent, corners);
}

void DrawList::DrawPart(const Sprite& sprite, const Affine& transform, Color tint, std::span<const Vec2> outline) {
  const std::uint32_t packed = Pack(tint);
  if (packed == 0 || outline.size() < 3) return;
  const Affine toScreen = _view * transform;
  std::array<Vertex, MAX_CORNERS> storage{};
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 share = (outline[i] - sprite._quad.min) / sprite._quad.Size();
    storage.at(i) = {toScreen * outline[i], sprite._uv.min + share * sprite._uv.Size(), packed};
  }
  const std::span corners(storage.data(), outline.size());
  Append(sprite, _state, ExtentOf(corners), corners);
}

void DrawList::Append(const Sprite& sprite, const State& state, Rect extent, std::span<const Vertex> corners) {
  Batch* batch = BatchFor(sprite, state, extent);
  if (!batch) return;
  batch->pictures.push_back(batch->triangles.size());
  for (std::size_t i = 2; i < corners.size(); ++i) {
    batch->triangles.push_back(corners[0]);
    batch->triangles.push_back(corners[i - 1]);
    batch->triangles.push_back(corners[i]);
  }
}

// A quad for each cell that holds anything, in place of the whole one. Each corner of the grid is worked out
// once and shared by the cells that meet there, so that they meet without a seam at any angle.
void DrawList::AppendCells(const Sprite& sprite, const State& state, const Affine& toScreen, std::uint32_t tint) {
  const Sprite::Cells& cells = sprite._cells;
  const std::size_t across = cells.columns.size();
  _gridCorners.clear();
  for (const float row : cells.rows) {
    for (const float column : cells.columns) {
      const Vec2 share(column, row);
      _gridCorners.push_back({toScreen * Between(sprite._quad.min, sprite._quad.max, share),
                              Between(sprite._uv.min, sprite._uv.max, share), tint});
    }
  }
  const auto cornersOf = [&](std::size_t cell) {
    const std::size_t bottomLeft = cell / (across - 1) * across + cell % (across - 1);
    return std::array{&_gridCorners[bottomLeft], &_gridCorners[bottomLeft + 1], &_gridCorners[bottomLeft + across + 1],
                      &_gridCorners[bottomLeft + across]};
  };
  std::optional<Rect> extent;
  for (std::size_t cell = 0; cell < cells.kept.size(); ++cell) {
    if (!cells.kept[cell]) continue;
    for (const Vertex* corner : cornersOf(cell)) {
      extent = extent ? Rect{glm::min(extent->min, corner->position), glm::max(extent->max, corner->position)}
                      : Rect{corner->position, corner->position};
    }
  }
  Batch* batch = extent ? BatchFor(sprite, state, *extent) : nullptr;
  if (!batch) return;
  batch->pictures.push_back(batch->triangles.size());
  for (std::size_t cell = 0; cell < cells.kept.size(); ++cell) {
    if (!cells.kept[cell]) continue;
    const auto corners = cornersOf(cell);
    for (const std::size_t i : {0, 1, 2, 0, 2, 3}) batch->triangles.push_back(*corners[i]);
  }
}

DrawList::Batch* DrawList::BatchFor(const Sprite& sprite, const State& state, Rect extent) {
  if (!Overlap(extent, SCREEN) || (state.clip && !Overlap(extent, *state.clip))) return nullptr;
  State wanted = state;
  wanted.page = sprite._page;
  wanted.texture = sprite._texture.get();
  Batch& batch = _target->BatchFor(wanted, extent);
  if (batch.triangles.empty()) batch.texture = sprite._texture;
  return &batch;
}

Vec2 DrawList::SnapToPixel(Vec2 world) const {
  return _view.Inverse() * (glm::round(_view * world * _pixelsPerUnit) / _pixelsPerUnit);
}

void DrawList::RecordScene(float pixelsPerUnit) {
  const Ref<Camera> camera = Camera::Main();
  _background = camera ? camera->background : BLACK;
  _view = Camera::View();
  _pixelsPerUnit = pixelsPerUnit;
  _pictures.Clear();
  _masks.Clear();
  _entries.clear();

  _target = &_masks;
  Scenes::Root().Walk([this](Node& node) {
    if (!node.IsActive()) return false;
    for (const auto& component : node.Components()) {
      if (!component->IsLive()) continue;
      if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
        _entries.push_back({renderer->SortingOrder(), renderer});
      } else if (const auto* mask = dynamic_cast<const SpriteMask*>(component.get()); mask && mask->sprite) {
        RunGuarded(mask, [&] {
          _state = {.masks = {.layers = MaskBit(mask->layer)}};
          Draw(*mask->sprite, node.WorldTransform(), WHITE);
        });
      }
    }
    return true;
  });
  _markedLayers = 0;
  for (const Batch& batch : _masks.Used()) _markedLayers |= batch.state.masks.layers;

  _target = &_pictures;
  std::ranges::stable_sort(_entries, {}, &Entry::order);
  for (const Entry& entry : _entries) RunGuarded(entry.renderer, [&] { Record(*entry.renderer); });
  if (std::ranges::none_of(Batches(), [](const Batch& batch) { return batch.state.masks.layers; })) _masks.Clear();
}

// Nothing is inside a layer that has no mask on the screen, so it needs no stencil test either way.
void DrawList::Record(Renderer& renderer) {
  _state.masks = renderer.Masks();
  if (renderer.color.a <= 0 || (_state.masks.inside & ~_markedLayers)) return;
  _state.masks.layers &= _markedLayers;
  _state.clip = renderer.Clip();
  renderer.Draw(*this);
}
