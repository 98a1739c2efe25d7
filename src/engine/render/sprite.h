#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/resources/index.h"

// A picture with a size and a pivot, in design units.
class Sprite {
 public:
  // A baked picture ("Images/Game/sun"). Throws when there is none.
  static std::shared_ptr<const Sprite> Load(std::string_view path);

  // The whole texture at one unit to the pixel, with the pivot at its centre.
  static std::shared_ptr<const Sprite> FromTexture(TexturePtr texture);

  const std::string& Name() const { return _name; }  // the last segment of its path
  Vec2 Size() const { return _size; }
  Vec2 Pivot() const { return _pivot; }  // from the bottom-left corner
  Rect Bounds() const { return {-_pivot, _size - _pivot}; }

  // The part of Bounds that is left when the clear margins are trimmed.
  Rect Quad() const { return _quad; }

  // One opaque white unit, for plain rectangles.
  static const Sprite& Blank();

 private:
  friend class DrawList;

  // A grid whose lines run right across the quad, as shares of it from its bottom-left corner, and which of its
  // cells hold anything that shows, row by row from the bottom. Empty when the quad is drawn whole.
  struct Cells {
    std::vector<float> columns, rows;
    std::vector<bool> kept;
    bool clearEdge = false;
  };
  static Cells CellsOf(const ResourceIndex::Cells& cells, Vec2 pixels);

  std::string _name;
  Vec2 _size{}, _pivot{};
  Rect _quad;
  Rect _uv;  // the texture coordinates at the quad's two corners
  bool _opaque = false;
  Cells _cells;
  int _page = -1;  // in the atlas, unless it has a texture of its own
  TexturePtr _texture;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// For the engine: another run may have other pictures.
void ForgetLoadedSprites();
