#pragma once

#include "engine/render/gl_texture.h"
#include "engine/render/page_cache.h"
#include "engine/render/painter.h"

// Paints with OpenGL ES 2. Its context must be current all its life. For the engine's own use.
//
// It keeps the last frame in the surface itself when that keeps its pixels from one frame to the next,
// else in a framebuffer of its own that it copies to the surface.
class GlPainter final : public Painter {
 public:
  enum class Keeping {
    NOTHING,      // draws every layer of every frame
    SURFACE,      // the surface keeps its pixels when shown
    FRAMEBUFFER,  // the frame is kept in a framebuffer of the painter's own
  };

  explicit GlPainter(Keeping keeping);
  ~GlPainter() override;

  Texture ReadPixels(PixelRect viewport) const override;

 private:
  struct Target;
  struct TextureCopy;

  bool Update(glm::ivec2 surface, PixelRect viewport) override;
  std::unique_ptr<Copy> MakeCopy(const Texture& texture) override;
  void Refresh(Copy& copy, const Texture& texture, PixelRect changes) override;
  void Begin(glm::ivec2 surface, PixelRect viewport, bool isWhole) override;
  void Fill(PixelRect part, Color color) override;
  void MarkMasks(PixelRect part, std::span<const DrawList::Batch> masks) override;
  void Draw(const DrawList::Batch& batch, PixelRect part, std::span<const DrawList::Vertex> triangles) override;
  void End(glm::ivec2 surface, PixelRect viewport, std::span<const PixelRect> parts) override;

  void Submit(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices);
  void BindFrame() const;
  PixelRect TargetRect(PixelRect viewport) const;  // where the viewport lies in what is drawn into
  void Show(glm::ivec2 surface, PixelRect viewport);

  PageCache<GlPage> _pages;
  GLuint _pictureProgram, _maskProgram;
  Keeping _keeping;
  std::unique_ptr<Target> _frame;
  PixelRect _drawn;  // where the viewport lies in what is drawn into
};
