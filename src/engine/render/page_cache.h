#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/gl_texture.h"

// The atlas pages on the graphics card. Those of a scene's owner, `common` and `cast` are decoded in
// the background while the scene loads, any other when it is first drawn. For the engine's own use.
class PageCache {
 public:
  PageCache();
  ~PageCache();

  // Follows the scenes as they change. Call before each drawing.
  void Update();

  // Waits for the page if need be. One that cannot be read is a fault, and transparent.
  void Bind(int index);

 private:
  struct Page {
    std::future<Bitmap> decoding;
    std::optional<GlTexture> texture;
    bool wasDrawn = false;  // since the last Update
  };

  bool HasPagesOf(const std::string& scene) const;
  void Prefetch(const std::string& scene);
  static void Upload(int index, Page& page);

  std::map<int, Page> _pages;
  std::string _scene;  // the one on its way in, or else the current one
  bool _isIncoming = false;
};
