#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

// Finds where a drawing differs from the one before it. The drawing is cut into square tiles, and each tile
// sums up, in order, everything that is drawn over it; a tile whose sum is the same shows the same pixels, and
// one whose sum changed is dirty.
// What an opaque picture covers over a whole tile, before it, is hidden there and leaves the sum alone.
// For the engine's own use.
class Damage {
 public:
  static constexpr int TILE = 32;  // pixels

  // Starts a drawing of `size` pixels, `density` pixels to a screen unit. A new size changes everything.
  void Begin(glm::ivec2 size, float density);

  // An opaque picture, the `order`th thing drawn, that hides everything before it over `inside`. Give every
  // one before adding anything.
  void Cover(std::uint32_t order, Rect inside);

  // Something drawn over `extent`, in screen units, and summed up as `what`: the `order`th thing drawn, or
  // something that nothing hides.
  void Add(std::uint64_t what, Rect extent, std::uint32_t order = UNHIDDEN);
  static constexpr std::uint32_t UNHIDDEN = std::numeric_limits<std::uint32_t>::max();

  // When covers hide the scene's colour all over `part`, a rectangle of pixels, how many things drawn first
  // they hide there too: none when one of them is drawn first.
  std::optional<std::uint32_t> HiddenIn(PixelRect part) const;

  // The next drawing counts as changed everywhere.
  void Forget() { _before.clear(); }

  // Where the drawing differs from the last one, in a few rectangles of its pixels that do not overlap.
  std::vector<PixelRect> End();

 private:
  glm::ivec2 _size{0, 0}, _tiles{0, 0};
  float _density = 1;
  std::vector<std::uint64_t> _now, _before;
  std::vector<std::uint32_t> _hidden;  // for each tile, one more than how many things drawn first a cover hides, or 0
};
