#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

// Draws the scene into a viewport of a surface. For the engine's own use.
//
// It keeps the last frame and draws again only the rectangles in which it changed. Redrawing everything
// every frame gives the same pixels. Where an opaque picture hides what is under it over whole tiles, that
// is neither drawn nor counted as changed. How the pixels are made is up to the kind of painter: the
// graphics driver's, or the processor's own.
class Painter {
 public:
  virtual ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  struct Figures {
    bool changed = false;     // if not, the surface holds the last frame still, and nothing was drawn
    int drawCalls = 0;        // of a whole frame, as though it were drawn afresh
    double filledPixels = 0;  // by clearing and by triangles, all layers included, when counted
  };

  // Draws into `viewport` of a surface that is black elsewhere; `whole` draws every layer whatever changed.
  Figures Paint(glm::ivec2 surface, PixelRect viewport, bool whole = false);

  // The next frame is drawn whole, as when the surface lost its pixels.
  void Forget() { _damage.Forget(); }

  // Whether Paint counts the pixels that it fills, as it does unless told otherwise.
  void CountFilledPixels(bool counts) { _counts = counts; }

  // The viewport as last drawn, opaque.
  virtual Texture ReadPixels(PixelRect viewport) const = 0;

 protected:
  explicit Painter(bool keepsFrame) : _keepsFrame(keepsFrame) {}

  // A copy of a texture that the game draws into, as the painter draws it.
  struct Copy {
    virtual ~Copy() = default;
  };
  const Copy& CopyOf(const Texture& texture) const { return *_uploads.at(&texture).copy; }

  void DrawEveryFrameWhole() { _keepsFrame = false; }

  // What each kind of painter does itself. `Update` follows the scenes, and tells whether the frame is lost.
  virtual bool Update(glm::ivec2 surface, PixelRect viewport) = 0;
  virtual std::unique_ptr<Copy> MakeCopy(const Texture& texture) = 0;
  virtual void Refresh(Copy& copy, const Texture& texture, PixelRect changes) = 0;
  virtual void Begin(glm::ivec2 surface, PixelRect viewport, bool isWhole) = 0;
  // Before the parts are drawn, with every batch that they may draw.
  virtual void Prepare(std::span<const PixelRect>, std::span<const DrawList::Batch>, std::span<const DrawList::Batch>) {
  }
  // Calls `draw` once for each rectangle of some that cover the parts without overlapping, in any order or at
  // once, as long as the primitives below are called as `draw` calls them.
  virtual void DrawParts(std::span<const PixelRect> parts, const std::function<void(PixelRect)>& draw);
  virtual void Fill(PixelRect part, Color color) = 0;
  // A layer cache: the painter may keep the part as drawn up to a vertex of the batches, counted through them
  // in order, over the scene's colour. Puts back what it keeps of the part when that is more than `from`
  // vertices, and tells how many; else 0. Keeps the part as it stands once `LayersToKeep` are drawn there.
  virtual std::size_t PutKeptLayers(PixelRect, std::size_t) { return 0; }
  virtual std::size_t LayersToKeep() const { return 0; }
  virtual void KeepLayers(PixelRect) {}
  virtual void MarkMasks(PixelRect part, std::span<const DrawList::Batch> masks) = 0;
  virtual void Draw(const DrawList::Batch& batch, PixelRect part, std::span<const DrawList::Vertex> triangles) = 0;
  virtual void End(glm::ivec2 surface, PixelRect viewport, std::span<const PixelRect> parts) = 0;

  // The scene's colour, empty when an opaque picture covers the whole screen.
  std::optional<Color> Background() const { return _list.Background(); }

  // The premultiplied pixels of a block.
  static std::vector<Pixel> Premultiplied(const Texture& texture, PixelRect block);

 private:
  struct Uploaded {
    std::weak_ptr<Texture> source;
    std::unique_ptr<Copy> copy;
    std::uint64_t version = 0;
  };

  std::vector<PixelRect> FindChanges(glm::ivec2 surface, PixelRect viewport);
  double DrawPictures(PixelRect part, PixelRect viewport, std::size_t from, std::size_t end);
  static double Count(PixelRect part, PixelRect viewport, std::span<const DrawList::Vertex> triangles);
  void Upload(const TexturePtr& texture);

  DrawList _list;
  std::unordered_map<const Texture*, Uploaded> _uploads;
  std::uint64_t _uploadCount = 0;
  bool _keepsFrame;
  bool _counts = true;
  Damage _damage;
  std::uint64_t _look = 0;  // the surface's size and the scene's colour
};
