#include "modules/server/web_texture_cache.h"

#include "engine/base/log.h"
#include "engine/net/web_request.h"

namespace {

using TextureMap = std::map<std::string, TexturePtr>;

TexturePtr Lookup(const TextureMap& textures, const std::string& url) {
  const auto entry = textures.find(url);
  return entry == textures.end() ? nullptr : entry->second;
}

// Adds the picture to a cache's map, which lasts as long as the game. A failure is logged after `errorPrefix`.
Routine CoDownload(TextureMap& textures, std::string url, std::string errorPrefix) {
  co_await NextFrame();
  if (textures.contains(url)) co_return;

  WebRequest request = WebRequest::Get(url);
  while (!request.IsDone()) co_await NextFrame();

  if (!request.Error().empty()) {
    // An empty address is the ordinary case of a promotion that is switched off.
    Log::Write(url.empty() ? Log::Level::Info : Log::Level::Error, errorPrefix + request.Error());
  } else if (const TexturePtr texture = Texture::Decode(request.Body())) {
    textures[url] = texture;
  } else {
    Log::Error("{}not a usable picture", errorPrefix);
  }
}

}  // namespace

Routine DravoWebTextureCache::CGetTexture(std::string url, Answer callback) {
  const bool usedCache = url.empty() || textureCacheDict.contains(url);
  if (!usedCache) co_await CoDownload(textureCacheDict, url, url + " : ");
  callback(usedCache, Lookup(textureCacheDict, url));
}

void DravoWebTextureCache::GetSprite(const std::string& url, Callback<SpritePtr> callback) {
  const auto toSprite = [callback](bool /*usedCache*/, const TexturePtr& texture) {
    callback(texture ? Sprite::FromTexture(texture) : nullptr);
  };
  GetTexture(url, {this, toSprite});
}

WebTextureCache& WebTextureCache::Instance(const std::string& name) {
  if (!instance) {
    instance = Node::Create(name)->Add<WebTextureCache>();
    instance->GetNode().KeepAcrossScenes();
  }
  return *instance;
}

Routine WebTextureCache::GetTexture(std::string url, Callback<TexturePtr> callback) {
  if (!imageCache.contains(url)) co_await CoDownload(imageCache, url, "");
  callback(Lookup(imageCache, url));
}
