#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "modules/common/singleton.h"

// Two caches that download pictures and keep them by address. A known address is answered at once.
// A failure gives null and is not remembered. Their routines may be started on any component, or
// awaited.

// Pictures by address, within a bound on their bytes, those on the graphics side included. When a
// new one passes the bound, the pictures that nothing else holds go, the least recently used
// first; one that is asked for again is downloaded again.
class PictureStore {
 public:
  // A picture that takes more than the whole bound is not even decoded.
  static constexpr std::size_t BOUND_BYTES = std::size_t{12} << 20;
  static constexpr std::size_t MAX_PIXELS = BOUND_BYTES / (2 * sizeof(Pixel));

  // What a picture costs: its pixels, and their copy for drawing.
  static std::size_t BytesOf(const Texture& picture);

  TexturePtr Find(const std::string& url);  // null when it is not kept
  void Keep(const std::string& url, TexturePtr picture);
  std::size_t Bytes() const { return _bytes; }

 private:
  struct Kept {
    TexturePtr picture;
    std::uint64_t lastUse = 0;
  };

  void MakeRoom(const std::string& newest);

  std::map<std::string, Kept> _pictures;
  std::size_t _bytes = 0;
  std::uint64_t _uses = 0;
};

// The one behind the hub's downloads.
class DravoWebTextureCache final : public PersistentSingleton<DravoWebTextureCache> {
 public:
  using Answer = Callback<bool /*usedCache*/, TexturePtr>;

  Routine CGetTexture(std::string url, Answer callback);
  void GetTexture(const std::string& url, Answer callback) { StartRoutine(CGetTexture(url, std::move(callback))); }
  void GetSprite(const std::string& url, Callback<SpritePtr> callback);

  const PictureStore& Pictures() const { return textureCacheDict; }

 private:
  PictureStore textureCacheDict;
};

// The one for the main scene's buttons.
class WebTextureCache final : public Component {
 public:
  // `name` names its node, if this call has to make it.
  static WebTextureCache& Instance(const std::string& name = "WebTextureCache");

  Routine GetTexture(std::string url, Callback<TexturePtr> callback);

  const PictureStore& Pictures() const { return imageCache; }

 private:
  static inline Ref<WebTextureCache> instance;

  PictureStore imageCache;
};
