/*
 * Fetches pictures by address and keeps them in a PictureStore, which makes room by bytes and last
 * use. Both caches look in their store first and await CoDownload only on a miss; it looks once
 * more, then requests, decodes and keeps the picture. The caller's callback runs after a failure
 * too. Each cache has its own store, so a picture kept by one is unknown to the other.
 */
#include "modules/server/web_texture_cache.h"

#include "engine/base/log.h"
#include "engine/net/web_request.h"

namespace {

// Adds the picture to a cache, and holds it in `picture` until the caller has it. A failure is
// logged after `errorPrefix`.
Routine CoDownload(PictureStore& pictures, std::string url, std::string errorPrefix, TexturePtr& picture) {
  co_await NextFrame();
  // A second look, since another download of the same address may have finished during the wait.
  picture = pictures.Find(url);
  if (picture) co_return;

  WebRequest request = WebRequest::Get(url);
  while (!request.IsDone()) co_await NextFrame();

  if (!request.Error().empty()) {
    // An empty address is the ordinary case of a promotion that is switched off.
    Log::Write(url.empty() ? Log::Level::Info : Log::Level::Error, errorPrefix + request.Error());
  } else if ((picture = Texture::Decode(request.Body(), PictureStore::MAX_PIXELS))) {
    pictures.Keep(url, picture);
  } else {
    Log::Error("{}not a usable picture, or one too large", errorPrefix);
  }
}

}  // namespace

std::size_t PictureStore::BytesOf(const Texture& picture) { return 2 * picture.Pixels().size() * sizeof(Pixel); }

TexturePtr PictureStore::Find(const std::string& url) {
  const auto kept = _pictures.find(url);
  if (kept == _pictures.end()) return nullptr;
  kept->second.lastUse = ++_uses;
  return kept->second.picture;
}

void PictureStore::Keep(const std::string& url, TexturePtr picture) {
  Kept& kept = _pictures[url];
  // Two downloads of one address can overlap. The second picture replaces the first, whose bytes
  // must come off, or the sum would drift upwards.
  if (kept.picture) _bytes -= BytesOf(*kept.picture);
  _bytes += BytesOf(*picture);
  kept = {std::move(picture), ++_uses};
  MakeRoom(url);
}

// A picture that something holds, such as a sprite on screen, would stay in memory anyway.
void PictureStore::MakeRoom(const std::string& newest) {
  // If a Pixel takes 4 bytes, a 1024 by 512 picture counts 4 MiB, so three fill the 12 MiB bound
  // exactly and a fourth makes one go.
  while (_bytes > BOUND_BYTES) {
    auto oldest = _pictures.end();
    for (auto kept = _pictures.begin(); kept != _pictures.end(); ++kept) {
      // A count of 1 means that only this store holds the picture.
      const bool isFree = kept->second.picture.use_count() == 1 && kept->first != newest;
      if (isFree && (oldest == _pictures.end() || kept->second.lastUse < oldest->second.lastUse)) oldest = kept;
    }
    // Nothing can be freed, so the sum stays over the bound until a later Keep tries again.
    if (oldest == _pictures.end()) return;
    _bytes -= BytesOf(*oldest->second.picture);
    _pictures.erase(oldest);
  }
}

Routine DravoWebTextureCache::CGetTexture(std::string url, Answer callback) {
  TexturePtr picture = textureCacheDict.Find(url);
  // An empty address counts as answered: the callback gets true and null, and nothing is
  // requested.
  const bool usedCache = url.empty() || picture;
  if (!usedCache) co_await CoDownload(textureCacheDict, url, url + " : ", picture);
  callback(usedCache, std::move(picture));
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
  TexturePtr picture = imageCache.Find(url);
  if (!picture) co_await CoDownload(imageCache, url, "", picture);
  callback(std::move(picture));
}
