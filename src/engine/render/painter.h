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
// Where an opaque picture hides what is under it over whole tiles, that is neither drawn nor counted as
// changed.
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

  std::vector<PixelRect> FindChanges(glm::ivec2 surface, PixelRect viewport);
  void MarkMasks(PixelRect part, PixelRect frame);
  void DrawPictures(PixelRect part, PixelRect frame, std::size_t from);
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
  Damage _damage;
  std::uint64_t _look = 0;  // the surface's size and the scene's colour
  double _filled = 0;
};
