#include "engine/render/page_cache.h"

#include "engine/base/fault.h"
#include "engine/platform/heap.h"
#include "engine/render/texture.h"
#include "engine/resources/index.h"
#include "engine/resources/packed_file.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scenes.h"

namespace {

constexpr int STRIP_ROWS = 32;

bool BelongsTo(const std::string& scene, int index) {
  const ResourceIndex& resources = Resources::Index();
  const std::string& owner = resources.pages[index].owner;
  const auto sceneOwner = resources.sceneOwners.find(scene);
  return sceneOwner != resources.sceneOwners.end() &&
         (owner == sceneOwner->second || owner == "common" || owner == "cast");
}

// Strip by strip, so that the page is never in memory twice.
void FillBoundTexture(const ResourceIndex::Page& page) {
  PackedFile file(page.file);
  std::vector<Pixel> strip;
  for (int top = 0; top < page.height; top += STRIP_ROWS) {
    const int rows = std::min(STRIP_ROWS, page.height - top);
    strip.resize(static_cast<std::size_t>(rows) * page.width);
    file.Read(std::as_writable_bytes(std::span(strip)));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, page.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }
}

}  // namespace

PageCache::PageCache() {
  if (const auto incoming = SceneLoader::Incoming()) HoldPagesOf(*incoming);
}

void PageCache::Update() {
  if (_scene != Scenes::CurrentName()) HoldPagesOf(_scene = Scenes::CurrentName());
}

void PageCache::Bind(int index) {
  if (const auto held = _pages.find(index); held != _pages.end()) {
    held->second.Bind();
    return;
  }
  const ResourceIndex::Page& page = Resources::Index().pages[index];
  try {
    _pages.try_emplace(index, page.width, page.height, nullptr);
    FillBoundTexture(page);
  } catch (const EngineError& error) {
    ReportFault(error.what());
    constexpr Pixel CLEAR;
    _pages.erase(index);
    _pages.try_emplace(index, 1, 1, &CLEAR);
  }
}

void PageCache::HoldPagesOf(const std::string& scene) {
  std::erase_if(_pages, [&](const auto& entry) { return !BelongsTo(scene, entry.first); });
  Heap::Trim();
  for (int index = 0; index < std::ssize(Resources::Index().pages); ++index) {
    if (BelongsTo(scene, index)) Bind(index);
  }
}
