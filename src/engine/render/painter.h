#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/gl_texture.h"
#include "engine/render/page_cache.h"

// Draws the scene with OpenGL ES 2. Its context must be current all its life. For the engine's own use.
class Painter {
 public:
  Painter();

  // Draws into `viewport` of a surface that is black elsewhere. Returns the number of draw calls.
  int Paint(glm::ivec2 surface, PixelRect viewport);

 private:
  struct Upload {
    std::weak_ptr<Texture> source;
    std::optional<GlTexture> texture;
  };

  void Clear(glm::ivec2 surface, PixelRect viewport) const;
  void MarkMasks();
  void DrawPictures(PixelRect viewport);
  void Submit(const DrawList::Batch& batch);
  void Bind(const TexturePtr& texture);

  DrawList _list;
  PageCache _pages;
  std::unordered_map<const Texture*, Upload> _uploads;
  GLuint _pictureProgram, _maskProgram;
};
