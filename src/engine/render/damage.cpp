#include "engine/render/damage.h"

#include <algorithm>
#include <limits>

#include "engine/base/hash.h"

namespace {

// More rectangles than this cost more in draw calls than they save in pixels.
constexpr std::size_t MAX_RECTANGLES = 6;

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

// Past this many, neighbours in reading order are joined two by two first, which costs little.
constexpr std::size_t MANY_RECTANGLES = 32;

// Swallows every rectangle that overlaps `grown`, so that no pixel is drawn twice.
void Absorb(std::vector<PixelRect>& rects, PixelRect grown) {
  for (bool grew = true; grew;) {
    grew = false;
    for (auto other = rects.begin(); other != rects.end(); ++other) {
      if (!other->Overlaps(grown)) continue;
      grown = Union(grown, *other);
      rects.erase(other);
      grew = true;
      break;
    }
  }
  rects.push_back(grown);
}

// Joins the pair that wastes the fewest pixels until few are left.
void Join(std::vector<PixelRect>& rects) {
  while (rects.size() > MANY_RECTANGLES) {
    std::vector<PixelRect> pairs;
    for (std::size_t i = 0; i < rects.size(); i += 2) {
      Absorb(pairs, i + 1 < rects.size() ? Union(rects[i], rects[i + 1]) : rects[i]);
    }
    rects = std::move(pairs);
  }
  while (rects.size() > MAX_RECTANGLES) {
    std::size_t best[2] = {0, 1};
    long leastWaste = -1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const long waste = Union(rects[i], rects[j]).Area() - rects[i].Area() - rects[j].Area();
        if (leastWaste < 0 || waste < leastWaste) leastWaste = waste, best[0] = i, best[1] = j;
      }
    }
    const PixelRect joined = Union(rects[best[0]], rects[best[1]]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best[1]));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best[0]));
    Absorb(rects, joined);
  }
}

}  // namespace

void Damage::Begin(glm::ivec2 size, float density) {
  if (size != _size) _before.clear();
  _size = size;
  _density = density;
  _tiles = (size + TILE - 1) / TILE;
  _now.assign(static_cast<std::size_t>(_tiles.x) * _tiles.y, 0);
  _hidden.assign(_now.size(), 0);
}

// A tile is hidden when the centre of each of its pixels is inside the cover, away from its edges.
void Damage::Cover(std::uint32_t order, Rect inside) {
  constexpr float MARGIN = 1.0f / 16;
  const Vec2 low = inside.min * _density + MARGIN, high = inside.max * _density - MARGIN;
  const glm::ivec2 first(glm::max(glm::ceil((low - 0.5f) / static_cast<float>(TILE)), 0.0f));
  const auto fits = [&](int tile, int axis) {
    return static_cast<float>(std::min((tile + 1) * TILE, _size[axis])) - 0.5f <= high[axis];
  };
  for (int y = first.y; y < _tiles.y && fits(y, 1); ++y) {
    for (int x = first.x; x < _tiles.x && fits(x, 0); ++x) {
      _hidden[static_cast<std::size_t>(y) * _tiles.x + x] = order + 1;
    }
  }
}

// A pixel is touched only by what overlaps it, so a margin of one pixel covers the rounding.
void Damage::Add(std::uint64_t what, Rect extent, std::uint32_t order) {
  const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(extent.min * _density)) - 1, 0) / TILE;
  const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(extent.max * _density)) + 1, _size - 1) / TILE;
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * _tiles.x + x;
      if (_hidden[i] > 0 && order < _hidden[i] - 1) continue;
      _now[i] = Mix(_now[i], what);
    }
  }
}

std::optional<std::uint32_t> Damage::HiddenIn(PixelRect part) const {
  std::uint32_t least = std::numeric_limits<std::uint32_t>::max();
  for (int y = part.y / TILE; y < std::min((part.y + part.height + TILE - 1) / TILE, _tiles.y); ++y) {
    for (int x = part.x / TILE; x < std::min((part.x + part.width + TILE - 1) / TILE, _tiles.x); ++x) {
      least = std::min(least, _hidden[static_cast<std::size_t>(y) * _tiles.x + x]);
    }
  }
  if (least == 0 || least == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return least - 1;
}

std::vector<PixelRect> Damage::End() {
  std::vector<PixelRect> rects;
  const bool isNew = _before.size() != _now.size();
  const auto changed = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y) * _tiles.x + x;
    return isNew || _now[i] != _before[i];
  };
  // Runs of changed tiles along each row; a run joins the rectangle above it when they line up.
  std::vector<std::size_t> open;
  for (int y = 0; y < _tiles.y; ++y) {
    std::vector<std::size_t> stillOpen;
    for (int x = 0; x < _tiles.x; ++x) {
      if (!changed(x, y)) continue;
      const int start = x;
      while (x + 1 < _tiles.x && changed(x + 1, y)) ++x;
      const PixelRect run{start * TILE, y * TILE, (x + 1 - start) * TILE, TILE};
      const auto above = std::ranges::find_if(open, [&](std::size_t i) {
        return rects[i].x == run.x && rects[i].width == run.width && rects[i].y + rects[i].height == run.y;
      });
      if (above != open.end()) {
        rects[*above].height += TILE;
        stillOpen.push_back(*above);
      } else {
        stillOpen.push_back(rects.size());
        rects.push_back(run);
      }
    }
    open = std::move(stillOpen);
  }
  for (PixelRect& rect : rects) {
    rect.width = std::min(rect.width, _size.x - rect.x);
    rect.height = std::min(rect.height, _size.y - rect.y);
  }
  Join(rects);
  _before.swap(_now);
  return rects;
}
