#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/render/gl_texture.h"
#include "engine/resources/packed_file.h"

// The atlas pages on the graphics card. Those of a scene's owner, `common` and `cast` are read a few
// rows each frame while the scene loads, any other when it is first drawn. For the engine's own use.
class PageCache {
 public:
  // Reads at once the pages of a scene that is loading already.
  PageCache();
  ~PageCache();

  // Follows the scenes as they change. Call before each drawing.
  void Update();

  // Finishes reading the page if need be. One that cannot be read is a fault, and transparent.
  void Bind(int index);

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  struct Page {
    std::optional<GlTexture> texture;
    std::optional<PackedFile> file;  // while it is being read
    int rowsRead = 0;
    bool wasDrawn = false;  // since the last Update

    bool IsWhole() const { return texture && !file; }
  };

  bool HasPagesOf(const std::string& scene) const;
  void ReadPagesOf(const std::string& scene, Deadline deadline);
  void Read(int index, Deadline deadline);

  std::map<int, Page> _pages;
  std::string _scene;  // the one on its way in, or else the current one
  bool _isIncoming = false;
};
