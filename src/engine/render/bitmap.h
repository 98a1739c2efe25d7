#pragma once

#include <SDL_surface.h>

#include <memory>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/resources/index.h"

// A decoded picture file: four bytes to the pixel, red first, top row first. For the engine's own use.
class Bitmap {
 public:
  // Takes the surface over. Throws when it is null.
  explicit Bitmap(SDL_Surface* surface);

  int Width() const { return _surface->w; }
  int Height() const { return _surface->h; }
  Pixel* Row(int y) const {
    return static_cast<Pixel*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * (_surface->pitch / 4);
  }

 private:
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> _surface;
};

// Where a baked picture lies. Throws when there is none.
const ResourceIndex::Picture& FindPicture(std::string_view path);
