#include "engine/render/page_cache.h"

#include "engine/base/fault.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scenes.h"

namespace {

// Each page being decoded takes its size in memory a second time.
constexpr int MAX_DECODING = 2;

bool BelongsTo(const std::string& scene, int index) {
  const ResourceIndex& resources = Resources::Index();
  const std::string& owner = resources.pages[index].owner;
  const auto sceneOwner = resources.sceneOwners.find(scene);
  return sceneOwner != resources.sceneOwners.end() &&
         (owner == sceneOwner->second || owner == "common" || owner == "cast");
}

int PageCount() { return static_cast<int>(Resources::Index().pages.size()); }

std::filesystem::path FileOf(int index) { return Resources::Locate(Resources::Index().pages[index].file); }

}  // namespace

PageCache::PageCache() {
  // The very first scene does not wait: it has nothing to hide behind.
  SceneLoader::SetReadyTest(
      [this](const std::string& scene) { return Scenes::CurrentName().empty() || HasPagesOf(scene); });
}

PageCache::~PageCache() { SceneLoader::SetReadyTest({}); }

void PageCache::Update() {
  const std::optional<std::string> incoming = SceneLoader::Incoming();
  const std::string& scene = incoming ? *incoming : Scenes::CurrentName();
  if (scene != _scene || incoming.has_value() != _isIncoming) {
    _scene = scene;
    _isIncoming = incoming.has_value();
    std::erase_if(_pages, [this](const auto& entry) {
      return !BelongsTo(_scene, entry.first) && !(_isIncoming && entry.second.wasDrawn);
    });
  }
  for (auto& [index, page] : _pages) page.wasDrawn = false;
  Prefetch(_scene);
}

void PageCache::Bind(int index) {
  Page& page = _pages[index];
  if (!page.texture) Upload(index, page);
  page.texture->Bind();
  page.wasDrawn = true;
}

bool PageCache::HasPagesOf(const std::string& scene) const {
  for (int index = 0; index < PageCount(); ++index) {
    const auto page = _pages.find(index);
    if (BelongsTo(scene, index) && (page == _pages.end() || !page->second.texture)) return false;
  }
  return true;
}

// Uploads at most one page, to keep the frame short.
void PageCache::Prefetch(const std::string& scene) {
  for (auto& [index, page] : _pages) {
    if (page.decoding.valid() && page.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      Upload(index, page);
      break;
    }
  }
  auto decoding = std::ranges::count_if(_pages, [](const auto& entry) { return entry.second.decoding.valid(); });
  for (int index = 0; index < PageCount() && decoding < MAX_DECODING; ++index) {
    if (_pages.contains(index) || !BelongsTo(scene, index)) continue;
    _pages[index].decoding = std::async(std::launch::async, Bitmap::Load, FileOf(index));
    ++decoding;
  }
}

void PageCache::Upload(int index, Page& page) {
  RunGuarded(nullptr, [&] {
    const Bitmap bitmap = page.decoding.valid() ? page.decoding.get() : Bitmap::Load(FileOf(index));
    page.texture.emplace(bitmap.Width(), bitmap.Height(), bitmap.Row(0));
  });
  constexpr Pixel CLEAR;
  if (!page.texture) page.texture.emplace(1, 1, &CLEAR);
}
