#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/filled_bounds.h"
#include "engine/render/raster.h"

// Triangle set-up for the raster: corners placed in subpixels, edge functions with the fill rule, and the
// planes of the values that vary across a triangle. For the raster's own use.
namespace raster {

// Corners are placed to 1/256 of a pixel, as graphics drivers place them.
constexpr int SUBPIXEL_BITS = 8;
constexpr std::int64_t SUBPIXEL = 1 << SUBPIXEL_BITS, HALF = SUBPIXEL / 2;

// Far beyond any screen, and small enough that no product of two overflows.
constexpr float FARTHEST = 1 << 22;

inline std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
inline std::int64_t CeilDivide(std::int64_t a, std::int64_t b) { return -FloorDivide(-a, b); }

// A value across the triangle. `On(x, y)` gives it at the centre of pixel (x, y): the half pixel is in `at`.
struct Plane {
  float at = 0, dx = 0, dy = 0;
  float On(float x, float y) const { return at + dx * x + dy * y; }
};

struct Edge {
  std::int64_t dx, dy, fromX, fromY;
  bool isIncluded;  // pixels whose centre lies on it
};

// The screen in pixels of the frame, as the vertex shader places it.
inline Vec2 InPixels(Vec2 position, glm::ivec2 size) {
  const Vec2 normalised = position * 2.0f / SCREEN_SIZE - 1.0f;
  const Vec2 half = Vec2(size) * 0.5f;
  return glm::clamp(normalised * half + half, -FARTHEST, FARTHEST);
}

// One triangle cut into rows of pixels whose centres it covers, and what it holds across them.
class Triangle {
 public:
  Triangle(const DrawList::Vertex* corners, glm::ivec2 size, const Raster::Image& image) {
    std::array<Vec2, 3> at;
    std::array<std::int64_t, 3> x, y;
    for (int i = 0; i < 3; ++i) {
      at[i] = InPixels(corners[i].position, size);
      x[i] = std::llround(at[i].x * SUBPIXEL);
      y[i] = std::llround(at[i].y * SUBPIXEL);
    }
    const std::int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (area == 0) return;
    std::array<int, 3> order{0, 1, 2};
    if (area < 0) std::swap(order[1], order[2]);  // counter-clockwise, with y upwards
    for (int i = 0; i < 3; ++i) {
      const int from = order[i], to = order[(i + 1) % 3];
      Edge& edge = _edges[i];
      edge = {x[to] - x[from], y[to] - y[from], x[from], y[from], false};
      // The rule of the top and left edges, with the top at the bottom row, where the picture's first row lies.
      edge.isIncluded = edge.dy < 0 || (edge.dy == 0 && edge.dx > 0);
    }
    const std::int64_t lowX = std::min({x[0], x[1], x[2]}), highX = std::max({x[0], x[1], x[2]});
    const std::int64_t lowY = std::min({y[0], y[1], y[2]}), highY = std::max({y[0], y[1], y[2]});
    _columns = {static_cast<int>(CeilDivide(lowX - HALF, SUBPIXEL)),
                static_cast<int>(FloorDivide(highX - HALF, SUBPIXEL) + 1)};
    _rows = {static_cast<int>(CeilDivide(lowY - HALF, SUBPIXEL)),
             static_cast<int>(FloorDivide(highY - HALF, SUBPIXEL) + 1)};

    const float twiceArea = (at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (at[1].y - at[0].y);
    const auto plane = [&](float a0, float a1, float a2) {
      Plane p;
      if (twiceArea == 0) return Plane{a0, 0, 0};
      p.dx = ((a1 - a0) * (at[2].y - at[0].y) - (a2 - a0) * (at[1].y - at[0].y)) / twiceArea;
      p.dy = ((a2 - a0) * (at[1].x - at[0].x) - (a1 - a0) * (at[2].x - at[0].x)) / twiceArea;
      p.at = a0 - p.dx * (at[0].x - 0.5f) - p.dy * (at[0].y - 0.5f);
      return p;
    };
    const float width = static_cast<float>(image.width), height = static_cast<float>(image.height);
    _u = plane(corners[0].uv.x * width, corners[1].uv.x * width, corners[2].uv.x * width);
    _v = plane(corners[0].uv.y * height, corners[1].uv.y * height, corners[2].uv.y * height);
    // Every texel read lies a texel or more inside the picture's edges, so that none need be clamped.
    _isWithin = true;
    for (int i = 0; i < 3; ++i) {
      const Vec2 texels = corners[i].uv * Vec2(width, height);
      _isWithin =
          _isWithin && texels.x >= 1.5f && texels.y >= 1.5f && texels.x <= width - 1.5f && texels.y <= height - 1.5f;
    }
    if (_isWithin && image.bounds) {
      _filled = image.bounds->Find(FilledBounds::RectOf(corners, image.width, image.height));
      if (_filled && _filled->low[0] <= _filled->high[0]) {
        for (int d = 0; d < FilledBounds::Octagon::DIRECTIONS; ++d) {
          const auto [a, b] = FilledBounds::Octagon::ALONG[d];
          const float low = _filled->low[d], high = _filled->high[d];
          // Where all three corners lie within the bounds along this direction, so does every pixel.
          bool isWithin = true;
          for (int i = 0; i < 3; ++i) {
            const Vec2 texels = corners[i].uv * Vec2(width, height);
            const float along = a * texels.x + b * texels.y;
            isWithin = isWithin && along >= low && along <= high;
          }
          if (isWithin) continue;
          const Plane plane{a * _u.at + b * _v.at, a * _u.dx + b * _v.dx, a * _u.dy + b * _v.dy};
          if (plane.dx != 0) {
            const float inverse = 1 / plane.dx;
            _acrossBounds.low[d] = (low - plane.at) * inverse;
            _acrossBounds.high[d] = (high - plane.at) * inverse;
            _acrossBounds.dy[d] = -plane.dy * inverse;
          } else if (plane.dy != 0) {
            const float first = (low - plane.at) / plane.dy, last = (high - plane.at) / plane.dy;
            _filledRows = {std::max(_filledRows.first, std::min(first, last)),
                           std::min(_filledRows.second, std::max(first, last))};
          } else if (!(plane.at >= low && plane.at <= high)) {
            _filledRows = {FARTHEST, -FARTHEST};
          }
        }
      } else if (_filled) {
        _filledRows = {FARTHEST, -FARTHEST};  // all clear
      }
    }
    _tint = corners[0].tint;
    _isTintEven = corners[1].tint == _tint && corners[2].tint == _tint;
    if (!_isTintEven) {
      for (int channel = 0; channel < 4; ++channel) {
        const auto byte = [&](int i) { return static_cast<float>(corners[i].tint >> (8 * channel) & 0xff); };
        _tints[channel] = plane(byte(0), byte(1), byte(2));
      }
    }
    _isEmpty = false;
  }

  bool IsEmpty() const { return _isEmpty; }
  std::pair<int, int> Rows() const { return _rows; }
  std::pair<int, int> Columns() const { return _columns; }

  // The pixels of row `y` whose centres it covers, within [from, to).
  std::pair<int, int> Span(int y, int from, int to) const {
    from = std::max(from, _columns.first);
    to = std::min(to, _columns.second);
    if (from >= to) return {from, from};
    const std::int64_t centreY = y * SUBPIXEL + HALF;
    for (const Edge& edge : _edges) {
      // Inside where dx * (Y - fromY) - dy * (X - fromX) is above 0, X = x * SUBPIXEL + HALF.
      const std::int64_t k = -edge.dy * SUBPIXEL;
      const std::int64_t m = edge.dx * (centreY - edge.fromY) - edge.dy * (HALF - edge.fromX);
      if (k == 0) {
        if (m < 0 || (m == 0 && !edge.isIncluded)) return {0, 0};
      } else if (k > 0) {
        const std::int64_t first = edge.isIncluded ? CeilDivide(-m, k) : FloorDivide(-m, k) + 1;
        from = static_cast<int>(std::max<std::int64_t>(from, first));
      } else {
        const std::int64_t end = edge.isIncluded ? FloorDivide(m, -k) + 1 : CeilDivide(m, -k);
        to = static_cast<int>(std::min<std::int64_t>(to, end));
      }
    }
    return {from, std::max(from, to)};
  }

  // The part of a span, as Span gives it, whose pixels may read texels that are not clear: all of it where the
  // bounds of the picture's texels are not known.
  [[gnu::always_inline]] std::pair<int, int> Filled(int y, int from, int to) const {
    if (!_filled || from >= to) return {from, to};
    const float centreY = static_cast<float>(y);
    if (!(centreY >= _filledRows.first && centreY <= _filledRows.second)) return {from, from};
    float first = static_cast<float>(from), last = static_cast<float>(to - 1);
    for (int d = 0; d < FilledBounds::Octagon::DIRECTIONS; ++d) {
      const float a = _acrossBounds.low[d] + _acrossBounds.dy[d] * centreY;
      const float b = _acrossBounds.high[d] + _acrossBounds.dy[d] * centreY;
      first = std::max(first, std::min(a, b));
      last = std::min(last, std::max(a, b));
    }
    if (!(first <= last)) return {from, from};
    return {static_cast<int>(std::ceil(first)), static_cast<int>(std::floor(last)) + 1};
  }

  // The bounds of the picture's texels that are not clear, where they are known.
  const FilledBounds::Octagon* FilledOctagon() const { return _filled; }

  const Plane& U() const { return _u; }
  const Plane& V() const { return _v; }
  bool IsTintEven() const { return _isTintEven; }
  bool IsWithin() const { return _isWithin; }
  std::uint32_t Tint() const { return _tint; }
  std::uint32_t TintAt(float x, float y) const {
    std::uint32_t tint = 0;
    for (int channel = 0; channel < 4; ++channel) {
      const float value = std::clamp(_tints[channel].On(x, y), 0.0f, 255.0f);
      tint |= static_cast<std::uint32_t>(std::lround(value)) << (8 * channel);
    }
    return tint;
  }

 private:
  std::array<Edge, 3> _edges{};
  std::pair<int, int> _columns{0, 0}, _rows{0, 0};
  Plane _u, _v;
  std::array<Plane, 4> _tints{};
  const FilledBounds::Octagon* _filled = nullptr;
  // Along each direction of the octagon, if it is known: the pixels of row y at its low and high bounds, low +
  // dy * y and high + dy * y, or bounds beyond any row where the triangle lies within the octagon's. A direction
  // that does not change along a row narrows the rows that may read what is not clear instead.
  struct AcrossBounds {
    std::array<float, FilledBounds::Octagon::DIRECTIONS> low, high, dy;
  };
  AcrossBounds _acrossBounds{
      .low = {-FARTHEST, -FARTHEST, -FARTHEST, -FARTHEST}, .high = {FARTHEST, FARTHEST, FARTHEST, FARTHEST}, .dy = {}};
  std::pair<float, float> _filledRows{-FARTHEST, FARTHEST};
  std::uint32_t _tint = 0;
  bool _isTintEven = true, _isEmpty = true, _isWithin = false;
};

// The rows of texels that a picture's pixels read lie a page's width apart, so a row of pixels waits on memory
// for the texels of each new row that it reads, one cache line after another. Asking for all the texels under
// the part of a triangle that is drawn, before its rows are drawn, has them come at once: a prefetch of the box in
// the picture that holds that part, which is all of it for a picture that stands upright. At most 1.5 MB of them,
// about what the level-2 cache of one core holds, so that the first that come are not pushed out by the last.
// It is inlined into each loop over rows: called as a function, the same prefetch measured no faster.
constexpr int PREFETCHED_TEXELS = 3 << 17;
constexpr int TEXELS_A_LINE = 16;  // of 64 bytes

[[gnu::always_inline]] inline void PrefetchTexels(const Triangle& triangle, const Raster::Image& image,
                                                  PixelRect part) {
  if (image.width <= 1 && image.height <= 1) return;  // a plain colour, as panels and blinds are
  Vec2 low(FARTHEST), high(-FARTHEST);
  for (const int x : {part.x, part.x + part.width}) {
    for (const int y : {part.y, part.y + part.height}) {
      const Vec2 at(triangle.U().On(static_cast<float>(x), static_cast<float>(y)),
                    triangle.V().On(static_cast<float>(x), static_cast<float>(y)));
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
  }
  // Texels beyond the bounds of those that are not clear are not read for a blended picture.
  if (const FilledBounds::Octagon* filled = triangle.FilledOctagon()) {
    low = glm::max(low, Vec2(filled->low[0], filled->low[1]));
    high = glm::min(high, Vec2(filled->high[0], filled->high[1]));
    if (!(low.x <= high.x && low.y <= high.y)) return;
  }
  // A texel either side, for the footprints at the box's edges; what is not a number falls on the first.
  const auto within = [](float at, int size) {
    return static_cast<int>(at >= 1 ? std::min(at, static_cast<float>(size)) : 1.0f) - 1;
  };
  const auto column = [&](float at) { return within(at, image.width); };
  const auto row = [&](float at) { return within(at, image.height); };
  const int left = column(low.x), right = std::min(column(high.x) + 2, image.width - 1);
  const int bottom = row(low.y), top = std::min(row(high.y) + 2, image.height - 1);
  if (static_cast<std::int64_t>(right - left + 1) * (top - bottom + 1) > PREFETCHED_TEXELS) return;
  for (int y = bottom; y <= top; ++y) {
    const std::uint32_t* texels = image.texels + static_cast<std::ptrdiff_t>(y) * image.width;
    for (int x = left - left % TEXELS_A_LINE; x <= right; x += TEXELS_A_LINE) __builtin_prefetch(texels + x, 0, 1);
  }
}

// Each triangle's rows within the scissor.
template <class Row>
void ForEachRow(std::span<const DrawList::Vertex> triangles, const Raster::Image& image, glm::ivec2 size,
                PixelRect scissor, Row&& row) {
  if (image.width <= 0 || image.height <= 0 || scissor.width <= 0 || scissor.height <= 0) return;
  const float rowsPerUnit = static_cast<float>(size.y) / SCREEN_SIZE.y;
  const float columnsPerUnit = static_cast<float>(size.x) / SCREEN_SIZE.x;
  const Vec2 low(static_cast<float>(scissor.x - 1) / columnsPerUnit, static_cast<float>(scissor.y - 1) / rowsPerUnit);
  const Vec2 high(static_cast<float>(scissor.x + scissor.width + 1) / columnsPerUnit,
                  static_cast<float>(scissor.y + scissor.height + 1) / rowsPerUnit);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // Most triangles of a frame miss a band or a part of it altogether.
    const Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
    if ((a.y < low.y && b.y < low.y && c.y < low.y) || (a.y > high.y && b.y > high.y && c.y > high.y) ||
        (a.x < low.x && b.x < low.x && c.x < low.x) || (a.x > high.x && b.x > high.x && c.x > high.x)) {
      continue;
    }
    const Triangle triangle(&triangles[i], size, image);
    if (triangle.IsEmpty()) continue;
    const auto [left, right] = triangle.Columns();
    if (left >= scissor.x + scissor.width || right <= scissor.x) continue;
    const auto [first, end] = triangle.Rows();
    const int top = std::max(first, scissor.y), bottom = std::min(end, scissor.y + scissor.height);
    const int leftmost = std::max(left, scissor.x), rightmost = std::min(right, scissor.x + scissor.width);
    PrefetchTexels(triangle, image, {leftmost, top, rightmost - leftmost, bottom - top});
    for (int y = top; y < bottom; ++y) {
      const auto [from, to] = triangle.Span(y, scissor.x, scissor.x + scissor.width);
      if (from < to) row(triangle, y, from, to);
    }
  }
}

}  // namespace raster
