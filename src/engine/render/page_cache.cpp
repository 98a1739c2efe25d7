#include "engine/render/page_cache.h"

#include "engine/base/fault.h"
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

const ResourceIndex::Page& PageAt(int index) { return Resources::Index().pages[index]; }

std::pair<int, int> SizeOf(int index) { return {PageAt(index).width, PageAt(index).height}; }

}  // namespace

PageCache::PageCache() {
  if (const auto incoming = SceneLoader::Incoming()) HoldPagesOf(*incoming);
}

void PageCache::Update() {
  if (_scene != Scenes::CurrentName()) HoldPagesOf(_scene = Scenes::CurrentName());
}

void PageCache::Bind(int index) {
  if (_pages.try_emplace(index, PageAt(index).width, PageAt(index).height, nullptr).second) Fill(index);
  _pages.at(index).Bind();
}

void PageCache::HoldPagesOf(const std::string& scene) {
  const auto isSpare = [&](const auto& entry) { return !BelongsTo(scene, entry.first); };
  std::vector<int> wanted;
  for (int index = 0; index < std::ssize(Resources::Index().pages); ++index) {
    if (BelongsTo(scene, index) && !_pages.contains(index)) wanted.push_back(index);
  }

  // Filling a texture again is far quicker than making one.
  for (const int index : wanted) {
    const auto spare = std::ranges::find_if(
        _pages, [&](const auto& entry) { return isSpare(entry) && SizeOf(entry.first) == SizeOf(index); });
    if (spare == _pages.end()) continue;
    auto page = _pages.extract(spare);
    page.key() = index;
    _pages.insert(std::move(page));
    Fill(index);
  }

  if (std::erase_if(_pages, isSpare) > 0) {
    // A driver may keep the last drawing's textures until it has drawn something else.
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
  }
  for (const int index : wanted) Bind(index);
}

// Strip by strip, so that the page is never in memory twice.
void PageCache::Fill(int index) {
  const ResourceIndex::Page& page = PageAt(index);
  std::optional<PackedFile> file;
  RunGuarded(nullptr, [&] { file.emplace(page.file); });
  _pages.at(index).Bind();
  std::vector<Pixel> strip;
  for (int top = 0; top < page.height; top += STRIP_ROWS) {
    const int rows = std::min(STRIP_ROWS, page.height - top);
    strip.resize(static_cast<std::size_t>(rows) * page.width);
    try {
      if (file) file->Read(std::as_writable_bytes(std::span(strip)));
    } catch (const EngineError& error) {
      ReportFault(error.what());
      file.reset();
      std::ranges::fill(strip, Pixel{});
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, page.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }
}
