#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/filled_bounds.h"
#include "engine/render/gl_texture.h"
#include "engine/render/raster.h"
#include "engine/render/texture.h"

// What a page type gives a page cache: ReadRows(top, count, read), which has `read` write the rows from `top`
// on, premultiplied, into the bytes that it is given, and LetGo(), called after pages have been deleted, which
// tells whether that lost the frame.
using ReadInto = std::function<void(std::span<std::byte>)>;

// An atlas page on the graphics card, which a page is read into strip by strip through the processor's memory.
struct GlPage {
  GlPage(int width, int height) : texture(width, height, nullptr), width(width), height(height) {}
  void ReadRows(int top, int count, const ReadInto& read);
  // Makes the driver free the textures deleted since its last drawing, which clears the frame.
  static bool LetGo();

  GlTexture texture;
  int width, height;
  std::vector<Pixel> strip;  // while the page is read
};

// An atlas page in the processor's memory, which a page is read straight into.
struct PixelPage {
  PixelPage(int width, int height)
      : width(width), height(height), texels(std::make_unique_for_overwrite<std::uint32_t[]>(Size(width, height))) {}
  void ReadRows(int top, int count, const ReadInto& read) {
    if (top == 0) bounds.Clear();
    read(std::as_writable_bytes(std::span(&texels[Size(width, top)], Size(width, count))));
  }
  static bool LetGo() { return false; }
  Raster::Image Image() const { return {texels.get(), width, height, &bounds}; }
  static std::size_t Size(int width, int rows) { return static_cast<std::size_t>(width) * rows; }

  int width, height;
  std::unique_ptr<std::uint32_t[]> texels;  // filled before they are drawn
  FilledBounds bounds;                      // of the pictures drawn from it so far
};

// The atlas pages that a painter draws from. A page is read when it is first drawn, and kept while the
// scene lasts if it belongs to the scene's owner, `common` or `cast`; any other page, and those of the
// scene before, go when the scene changes, but for those whose memory a page of the new scene can be
// read into in its first drawing. So memory holds only the pages that a scene has drawn, and never more
// than the old scene's and the new one's of the same sizes. For the engine's own use.
template <class Page>
class PageCache {
 public:
  // Follows the scenes as they change. Call before each drawing. True when a scene came in, or when it
  // let go of pages in a way that lost the frame: either way, what the frame held must be drawn again.
  bool Update();

  // A page that cannot be read is a fault, and transparent from there on.
  Page& Get(int index);

  // While one lasts, threads draw from the pages at once, so every page they draw from must have been read
  // before: Get asserts that it makes none.
  class Drawing {
   public:
    explicit Drawing(PageCache& pages) : _pages(pages) { _pages._isDrawing = true; }
    ~Drawing() { _pages._isDrawing = false; }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

   private:
    PageCache& _pages;
  };

  // Reads those of the pages that are not in memory yet, sharing them out as `share` says: it calls its second
  // argument with each of 0 to its first - 1, on any thread, and returns when all have returned.
  using Shared = std::function<void(std::size_t, const std::function<void(std::size_t)>&)>;
  void Read(std::span<const int> indexes, const Shared& share);

 private:
  void Make(int index);
  std::optional<std::string> ReadPage(int index);
  static bool Free(std::map<int, Page>& pages);

  std::map<int, Page> _pages, _spares;
  std::string _scene;
  bool _isChanging = false;  // through the first drawing of a scene
  bool _isDrawing = false;
};
