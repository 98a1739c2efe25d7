#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_texture.h"
#include "engine/render/page_cache.h"

// Draws the scene with OpenGL ES 2. Its context must be current all its life. For the engine's own use.
//
// It keeps the last frame and draws again only the rectangles in which it changed: in the surface itself
// when that keeps its pixels from one frame to the next, else in a framebuffer of its own that it copies
// to the surface. Redrawing everything every frame gives the same pixels.
//
// The pictures at the bottom of the frame that have stood still for a while, when they are worth it, are
// also kept in a picture of their own, the backdrop, which a frame copies where it changed in place of
// drawing them again, layer over layer.
class Painter {
 public:
  enum class Keeping {
    NOTHING,      // draws every layer of every frame
    SURFACE,      // the surface keeps its pixels when shown
    FRAMEBUFFER,  // the frame is kept in a framebuffer of the painter's own
  };

  explicit Painter(Keeping keeping);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  struct Figures {
    bool changed = false;     // if not, the surface holds the last frame still, and nothing was drawn
    int drawCalls = 0;        // of a whole frame, as though it were drawn afresh
    double filledPixels = 0;  // by clearing and by triangles, all layers included
  };

  // Draws into `viewport` of a surface that is black elsewhere; `whole` draws every layer whatever changed.
  Figures Paint(glm::ivec2 surface, PixelRect viewport, bool whole = false);

  // The next frame is drawn whole, as when the surface lost its pixels.
  void Forget() { _damage.Forget(); }

  // Where the frame can be read, and the place of the viewport there.
  void BindFrame() const;
  PixelRect Frame(PixelRect viewport) const;

 private:
  struct Uploaded {
    std::weak_ptr<Texture> source;
    std::optional<GlTexture> texture;
    std::uint64_t version = 0;
  };
  struct Target;
  struct Backdrop;

  // The pictures' vertices that the backdrop holds or is to hold, from the first, and whether it is to
  // take them now.
  struct Under {
    std::size_t vertices = 0;
    bool isTaken = false;
  };

  std::vector<PixelRect> FindChanges(glm::ivec2 surface, PixelRect viewport);
  Under ChooseBackdrop(glm::ivec2 size);
  double ScreenfulsIn(std::size_t from, std::size_t to) const;
  void MarkMasks(PixelRect part, PixelRect frame);
  void DrawPictures(PixelRect part, PixelRect frame, std::size_t from, std::size_t to);
  void DrawScreenful(const GlTexture& picture);
  void Submit(const DrawList::Batch& batch, PixelRect part, PixelRect frame,
              std::span<const DrawList::Vertex> vertices);
  void Bind(const TexturePtr& texture);
  void Upload(const TexturePtr& texture);
  void Show(glm::ivec2 surface, PixelRect viewport);

  DrawList _list;
  PageCache _pages;
  std::unordered_map<const Texture*, Uploaded> _uploads;
  std::uint64_t _uploadCount = 0;
  GLuint _pictureProgram, _maskProgram;
  Keeping _keeping;
  std::unique_ptr<Target> _frame;
  std::unique_ptr<Backdrop> _backdrop;
  // For each triangle of the pictures, in the order drawn: the sum of the look and everything up to it, and
  // for how many drawings that sum has stayed the same.
  std::vector<std::uint64_t> _under;
  std::vector<int> _stillFor;
  Damage _damage;
  std::uint64_t _look = 0;  // the surface's size and the scene's colour
  double _filled = 0;
};
