#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

class Sprite;

// What a renderer draws into. Later calls cover earlier ones.
class DrawList {
 public:
  // Draws the sprite with its pivot at the transform's origin, in world space.
  void Draw(const Sprite& sprite, const Affine& transform, Color tint);

  // The same for a convex part of the sprite's quad, given in the sprite's own space.
  void DrawPart(const Sprite& sprite, const Affine& transform, Color tint, std::span<const Vec2> outline);

  float PixelsPerUnit() const { return _pixelsPerUnit; }

  // The nearest point of the world that falls on a corner of the window's pixels.
  Vec2 SnapToPixel(Vec2 world) const;

  // The engine's side

  struct Vertex {
    Vec2 position;  // on the screen
    Vec2 uv;
    std::uint32_t tint;  // premultiplied, red in the low byte
  };
  static constexpr std::uint32_t NO_TINT = 0xffffffff;

  // What triangles must share to be drawn in one call.
  struct State {
    int page = -1;
    const Texture* texture = nullptr;  // in place of an atlas page
    bool blended = true;
    MaskTest masks;
    std::optional<Rect> clip;

    bool operator==(const State&) const = default;
  };
  struct Batch {
    State state;
    TexturePtr texture;
    std::vector<Vertex> triangles;
    std::vector<std::size_t> pictures;  // where the triangles of each picture drawn start, in order
    Rect extent;
  };

  // Replaces the list with the scene as the camera sees it.
  void RecordScene(float pixelsPerUnit);

  // The shapes of the masks that Batches need; `state.masks.layers` is the layer that each marks.
  std::span<const Batch> MaskBatches() const { return _masks.Used(); }
  std::span<const Batch> Batches() const { return _pictures.Used(); }

  // Empty when an opaque picture covers the whole screen.
  std::optional<Color> Background() const { return _background; }

 private:
  // Batches in drawing order. They keep their memory from frame to frame.
  class Queue {
   public:
    Batch& BatchFor(const State& state, Rect extent);
    std::span<const Batch> Used() const { return {_batches.data(), _used}; }
    void Clear();

   private:
    std::vector<Batch> _batches;
    std::size_t _used = 0;
  };
  struct Entry {
    int order;
    Renderer* renderer;
  };

  void Record(Renderer& renderer);
  void Append(const Sprite& sprite, const State& state, Rect extent, std::span<const Vertex> corners);
  void AppendCells(const Sprite& sprite, const State& state, const Affine& toScreen, std::uint32_t tint);
  Batch* BatchFor(const Sprite& sprite, const State& state, Rect extent);

  Queue _pictures, _masks;
  Queue* _target = &_pictures;
  State _state;
  std::vector<Entry> _entries;
  std::vector<Vertex> _gridCorners;
  std::uint8_t _markedLayers = 0;
  Affine _view;
  float _pixelsPerUnit = 1;
  std::optional<Color> _background;
};
