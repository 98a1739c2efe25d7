#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include "engine/base/fault.h"
#include "engine/resources/resources.h"

Bitmap::Bitmap(SDL_Surface* surface) : _surface(surface, SDL_FreeSurface) {
  if (_surface && _surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    _surface.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!_surface) throw EngineError(fmt::format("cannot read a picture: {}", SDL_GetError()));
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  [[maybe_unused]] static const int READY = IMG_Init(IMG_INIT_PNG);  // once, as it is not safe on two threads
  return Bitmap(IMG_Load(file.c_str()));
}

const ResourceIndex::Picture& FindPicture(std::string_view path) {
  const auto& pictures = Resources::Index().pictures;
  const auto found = pictures.find(Resources::Normalize(path));
  if (found == pictures.end()) throw EngineError(fmt::format("there is no picture {}", path));
  return found->second;
}
