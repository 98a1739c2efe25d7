#pragma once

#include <map>
#include <string>

#include "engine/render/gl_texture.h"

// The atlas pages on the graphics card. Those of a scene's owner, `common` and `cast` are read as the
// scene comes in, any other when it is first drawn. The old scene's go first, so that memory never
// holds both. For the engine's own use.
class PageCache {
 public:
  // Reads the pages of a scene that is on its way in already.
  PageCache();

  // Follows the scenes as they change. Call before each drawing.
  void Update();

  // A page that cannot be read is a fault, and transparent from there on.
  void Bind(int index);

 private:
  void HoldPagesOf(const std::string& scene);
  void Fill(int index);

  std::map<int, GlTexture> _pages;
  std::string _scene;
};
