/*
 * Brings decoded pictures to one pixel layout and finds baked ones by normalized path, throwing
 * EngineError when either fails.
 */
#include "engine/render/bitmap.h"

#include "engine/base/fault.h"
#include "engine/resources/resources.h"

Bitmap::Bitmap(SDL_Surface* surface) : _surface(surface, SDL_FreeSurface) {
  if (_surface && _surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion reads the old surface before reset frees it; a failure leaves null for the
    // check below.
    _surface.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!_surface) throw EngineError(fmt::format("cannot read a picture: {}", SDL_GetError()));
}

const ResourceIndex::Picture& FindPicture(std::string_view path) {
  const auto& pictures = Resources::Index().pictures;
  const auto found = pictures.find(Resources::Normalize(path));
  if (found == pictures.end()) throw EngineError(fmt::format("there is no picture {}", path));
  return found->second;
}
