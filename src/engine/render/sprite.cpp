/*
 * Builds sprites either from the baked pictures of the resource index or from a texture made at
 * run time. A baked sprite records only its page of the atlas and where it lies there, while the
 * other kind holds its own texture. Baked sprites are kept in one map by normalised path, so that
 * later calls share the first one built until the map is cleared.
 */
#include "engine/render/sprite.h"

#include <mutex>

#include "engine/base/fault.h"
#include "engine/render/bitmap.h"
#include "engine/resources/resources.h"

namespace {

std::mutex loadedLock;  // a scene's figures load their parts in the background
std::map<std::string, SpritePtr, std::less<>> loaded;

}  // namespace

SpritePtr Sprite::Load(std::string_view path) {
  path = Resources::Normalize(path);
  // Held until the new sprite is in the map, so that two threads asking for one path get the same
  // sprite.
  const std::scoped_lock lock(loadedLock);
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

  const ResourceIndex::Picture& picture = FindPicture(path);
  const ResourceIndex::Page& page = Resources::Index().pages.at(picture.page);
  const Vec2 pageSize(page.width, page.height);
  auto sprite = std::make_shared<Sprite>();
  sprite->_name = path.substr(path.rfind('/') + 1);
  sprite->_size = picture.size;
  sprite->_pivot = picture.pivot;
  sprite->_quad = picture.quad;
  // The index counts rows downwards, so the quad's bottom-left corner takes max.y and its
  // top-right corner min.y.
  sprite->_uv = {Vec2(picture.pixels.min.x, picture.pixels.max.y) / pageSize,
                 Vec2(picture.pixels.max.x, picture.pixels.min.y) / pageSize};
  sprite->_opaque = picture.opaque;
  sprite->_cells = CellsOf(picture.cells, picture.pixels.Size());
  sprite->_page = picture.page;
  return loaded.emplace(path, std::move(sprite)).first->second;
}

// The index counts a picture's pixels from its top-left corner, and a sprite its shares from the bottom-left.
Sprite::Cells Sprite::CellsOf(const ResourceIndex::Cells& cells, Vec2 pixels) {
  if (cells.kept.empty()) return {};
  Cells shares{.clearEdge = cells.clearEdge};
  for (const int column : cells.columns) shares.columns.push_back(static_cast<float>(column) / pixels.x);
  // Walked backwards to keep the shares rising: lines at 0, 4 and 10 of 10 pixels become 0, 0.6
  // and 1.
  for (auto row = cells.rows.rbegin(); row != cells.rows.rend(); ++row) {
    shares.rows.push_back(1 - static_cast<float>(*row) / pixels.y);
  }
  const std::size_t across = shares.columns.size() - 1, down = shares.rows.size() - 1;
  shares.kept.resize(cells.kept.size());
  for (std::size_t row = 0; row < down; ++row) {
    for (std::size_t column = 0; column < across; ++column) {
      // With two rows of cells, row 0 here is row 1 of the index.
      shares.kept[row * across + column] = cells.kept[(down - 1 - row) * across + column];
    }
  }
  return shares;
}

SpritePtr Sprite::FromTexture(TexturePtr texture) {
  if (!texture) throw EngineError("a sprite needs a texture");
  auto sprite = std::make_shared<Sprite>();
  sprite->_size = Vec2(texture->Width(), texture->Height());
  sprite->_pivot = sprite->_size / 2.0f;
  // Bounds reads the size and the pivot, so both are set first.
  sprite->_quad = sprite->Bounds();
  sprite->_uv = {{0, 0}, {1, 1}};
  sprite->_texture = std::move(texture);
  return sprite;
}

const Sprite& Sprite::Blank() {
  static const Sprite BLANK = [] {
    constexpr Pixel WHITE_PIXEL{255, 255, 255, 255};
    auto texture = std::make_shared<Texture>(1, 1);
    texture->SetPixels({0, 0, 1, 1}, {&WHITE_PIXEL, 1});
    Sprite blank = *FromTexture(std::move(texture));
    blank._opaque = true;
    return blank;
  }();
  return BLANK;
}

void ForgetLoadedSprites() { loaded.clear(); }
