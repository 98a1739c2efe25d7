#pragma once

#include <map>
#include <string>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "modules/common/singleton.h"

// Two caches that download pictures and keep them, by address, until the game ends. A known address
// is answered at once. A failure gives null and is not remembered. Their routines may be started on
// any component, or awaited.

// The one behind the hub's downloads.
class DravoWebTextureCache final : public PersistentSingleton<DravoWebTextureCache> {
 public:
  using Answer = Callback<bool /*usedCache*/, TexturePtr>;

  Routine CGetTexture(std::string url, Answer callback);
  void GetTexture(const std::string& url, Answer callback) { StartRoutine(CGetTexture(url, std::move(callback))); }
  void GetSprite(const std::string& url, Callback<SpritePtr> callback);

 private:
  std::map<std::string, TexturePtr> textureCacheDict;
};

// The one for the main scene's buttons.
class WebTextureCache final : public Component {
 public:
  // `name` names its node, if this call has to make it.
  static WebTextureCache& Instance(const std::string& name = "WebTextureCache");

  Routine GetTexture(std::string url, Callback<TexturePtr> callback);

 private:
  static inline Ref<WebTextureCache> instance;

  std::map<std::string, TexturePtr> imageCache;
};
