#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "engine/base/hash.h"
#include "engine/render/draw_list.h"

// Tight bounds for the game's own painter: around the texels of each picture of a page that are not clear, an
// octagon (a bounding volume of four directions: across, up and the two diagonals), widened by what a pixel's
// bilinear footprint reaches. A pixel of a blended picture whose centre falls outside it reads only clear texels
// and leaves the frame as it was, so the raster leaves out the ends of each row that lie outside. Most pictures
// are figures with clear corners around them. For the raster's own use.
class FilledBounds {
 public:
  // The texels that a picture's triangles read, with two more all round: those of the texel rectangle that its
  // corners lie in. The two triangles of a quad give the same.
  struct Rect {
    int left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Rect&) const = default;
  };
  static Rect RectOf(const DrawList::Vertex* corners, int width, int height) {
    float left = corners[0].uv.x, right = left, bottom = corners[0].uv.y, top = bottom;
    for (int i = 1; i < 3; ++i) {
      left = std::min(left, corners[i].uv.x);
      right = std::max(right, corners[i].uv.x);
      bottom = std::min(bottom, corners[i].uv.y);
      top = std::max(top, corners[i].uv.y);
    }
    const auto clamped = [](float at, int size) {
      return at >= 0 ? static_cast<int>(std::min(at, static_cast<float>(size))) : 0;  // what is not a number too
    };
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    return {clamped(std::floor(left * w) - 2, width), clamped(std::floor(bottom * h) - 2, height),
            clamped(std::ceil(right * w) + 2, width), clamped(std::ceil(top * h) + 2, height)};
  }

  // Where a pixel's centre must fall, in texel coordinates u and v, to read a texel that is not clear: within
  // `low` to `high` of u, v, u + v and u - v.
  struct Octagon {
    static constexpr int DIRECTIONS = 4;
    static constexpr std::array<std::array<float, 2>, DIRECTIONS> ALONG{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
    std::array<float, DIRECTIONS> low, high;
  };

  // From the texels of the rectangle, rows from the bottom, premultiplied, so that a clear texel is 0.
  static Octagon Measure(const std::uint32_t* texels, int width, Rect rect) {
    constexpr float NONE = std::numeric_limits<float>::infinity();
    Octagon octagon;
    octagon.low.fill(NONE);
    octagon.high.fill(-NONE);
    const auto add = [&](float u, float v) {
      for (int d = 0; d < Octagon::DIRECTIONS; ++d) {
        const float along = Octagon::ALONG[d][0] * u + Octagon::ALONG[d][1] * v;
        octagon.low[d] = std::min(octagon.low[d], along);
        octagon.high[d] = std::max(octagon.high[d], along);
      }
    };
    // Along a row, the ends of what is not clear are the farthest in every direction.
    for (int y = rect.bottom; y < rect.top; ++y) {
      const std::uint32_t* row = texels + static_cast<std::ptrdiff_t>(y) * width;
      int first = rect.left, last = rect.right - 1;
      while (first <= last && row[first] == 0) ++first;
      if (first > last) continue;
      while (row[last] == 0) --last;
      // Texel centres lie half way between whole coordinates.
      const float v = static_cast<float>(y) + 0.5f;
      add(static_cast<float>(first) + 0.5f, v);
      add(static_cast<float>(last) + 0.5f, v);
    }
    // A footprint reads the texels whose centres lie less than a texel away across and up; floating point is a
    // little off the raster's fixed point.
    for (int d = 0; d < Octagon::DIRECTIONS; ++d) {
      const float reach = std::fabs(Octagon::ALONG[d][0]) + std::fabs(Octagon::ALONG[d][1]) + 0.25f;
      octagon.low[d] -= reach;
      octagon.high[d] += reach;
    }
    return octagon;
  }

  const Octagon* Find(Rect rect) const {
    const auto found = _octagons.find(rect);
    return found == _octagons.end() ? nullptr : &found->second;
  }
  void Add(Rect rect, const Octagon& octagon) { _octagons.insert_or_assign(rect, octagon); }
  void Clear() { _octagons.clear(); }

 private:
  struct Hash {
    std::size_t operator()(const Rect& rect) const {
      std::uint64_t sum = 0;
      for (const int side : {rect.left, rect.bottom, rect.right, rect.top}) {
        sum = Mix(sum, static_cast<std::uint32_t>(side));
      }
      return static_cast<std::size_t>(sum);
    }
  };
  std::unordered_map<Rect, Octagon, Hash> _octagons;
};
