#pragma once

#include <map>
#include <string>

#include "engine/render/gl_texture.h"

// The atlas pages on the graphics card. A page is read when it is first drawn, and kept while the
// scene lasts if it belongs to the scene's owner, `common` or `cast`; any other page, and those of the
// scene before, go when the scene changes, but for those whose textures a page of the new scene can be
// read into in its first drawing. So memory holds only the pages that a scene has drawn, and never more
// than the old scene's and the new one's of the same sizes. For the engine's own use.
class PageCache {
 public:
  // Follows the scenes as they change. Call before each drawing. True when a scene came in, or when it
  // cleared the framebuffer to let go of textures: either way, what the framebuffer held must be drawn again.
  bool Update();

  // A page that cannot be read is a fault, and transparent from there on.
  void Bind(int index);

 private:
  void Fill(int index);
  static bool Free(std::map<int, GlTexture>& pages);

  std::map<int, GlTexture> _pages, _spares;
  std::string _scene;
};
