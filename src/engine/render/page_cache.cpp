#include "engine/render/page_cache.h"

#include "engine/base/fault.h"
#include "engine/platform/heap.h"
#include "engine/render/texture.h"
#include "engine/resources/index.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scenes.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr auto READING_PER_FRAME = std::chrono::milliseconds(4);
constexpr int ROWS_AT_ONCE = 32;

bool BelongsTo(const std::string& scene, int index) {
  const ResourceIndex& resources = Resources::Index();
  const std::string& owner = resources.pages[index].owner;
  const auto sceneOwner = resources.sceneOwners.find(scene);
  return sceneOwner != resources.sceneOwners.end() &&
         (owner == sceneOwner->second || owner == "common" || owner == "cast");
}

int PageCount() { return static_cast<int>(Resources::Index().pages.size()); }

}  // namespace

PageCache::PageCache() {
  SceneLoader::SetReadyTest([this](const std::string& scene) { return HasPagesOf(scene); });
  if (const auto incoming = SceneLoader::Incoming()) ReadPagesOf(*incoming, Deadline::max());
}

PageCache::~PageCache() { SceneLoader::SetReadyTest({}); }

void PageCache::Update() {
  const std::optional<std::string> incoming = SceneLoader::Incoming();
  const std::string& scene = incoming ? *incoming : Scenes::CurrentName();
  if (scene != _scene || incoming.has_value() != _isIncoming) {
    _scene = scene;
    _isIncoming = incoming.has_value();
    const auto isSpare = [this](const auto& entry) {
      return !BelongsTo(_scene, entry.first) && !(_isIncoming && entry.second.wasDrawn);
    };
    if (std::erase_if(_pages, isSpare) > 0) Heap::Trim();
  }
  for (auto& [index, page] : _pages) page.wasDrawn = false;
  ReadPagesOf(_scene, WallClock::now() + READING_PER_FRAME);
}

void PageCache::Bind(int index) {
  Read(index, Deadline::max());
  Page& page = _pages[index];
  page.texture->Bind();
  page.wasDrawn = true;
}

bool PageCache::HasPagesOf(const std::string& scene) const {
  for (int index = 0; index < PageCount(); ++index) {
    const auto page = _pages.find(index);
    if (BelongsTo(scene, index) && (page == _pages.end() || !page->second.IsWhole())) return false;
  }
  return true;
}

void PageCache::ReadPagesOf(const std::string& scene, Deadline deadline) {
  for (int index = 0; index < PageCount() && WallClock::now() < deadline; ++index) {
    if (BelongsTo(scene, index)) Read(index, deadline);
  }
}

void PageCache::Read(int index, Deadline deadline) {
  Page& page = _pages[index];
  if (page.IsWhole()) return;
  const ResourceIndex::Page& source = Resources::Index().pages[index];
  try {
    if (!page.texture) {
      page.file.emplace(source.file);
      page.texture.emplace(source.width, source.height, nullptr);
    }
    page.texture->Bind();
    std::vector<Pixel> strip;
    while (page.rowsRead < source.height && WallClock::now() < deadline) {
      const int rows = std::min(ROWS_AT_ONCE, source.height - page.rowsRead);
      strip.resize(static_cast<std::size_t>(rows) * source.width);
      page.file->Read(std::as_writable_bytes(std::span(strip)));
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.rowsRead, source.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
      page.rowsRead += rows;
    }
    if (page.rowsRead == source.height) page.file.reset();
  } catch (const EngineError& error) {
    ReportFault(error.what());
    constexpr Pixel CLEAR;
    page.texture.emplace(1, 1, &CLEAR);
    page.file.reset();
  }
}
