// A downloaded picture, whose header is read before anything is decoded. Whatever decodes must keep within the
// bound on its pixels; a small bound here makes a header that lies about the size show.
#include <cstdio>
#include <cstdlib>

#include "engine/render/texture.h"
#include "fuzz_target.h"

void ReadInput(std::string_view bytes) {
  constexpr std::size_t MAX_PIXELS = std::size_t{64} * 64;
  const TexturePtr picture = Texture::Decode(bytes, MAX_PIXELS);
  if (picture && picture->Pixels().size() > MAX_PIXELS) {
    std::fprintf(stderr, "a picture of %d by %d passed the bound\n", picture->Width(), picture->Height());
    std::abort();
  }
}
