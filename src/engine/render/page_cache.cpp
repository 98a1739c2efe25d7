#include "engine/render/page_cache.h"

#include "engine/base/fault.h"
#include "engine/render/texture.h"
#include "engine/resources/index.h"
#include "engine/resources/packed_file.h"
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

}  // namespace

void PageCache::Update() {
  if (_scene == Scenes::CurrentName()) return;
  _scene = Scenes::CurrentName();
  if (std::erase_if(_pages, [&](const auto& entry) { return !BelongsTo(_scene, entry.first); }) > 0) {
    // A driver may keep the last drawing's textures until it has drawn something else.
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
  }
}

void PageCache::Bind(int index) {
  const auto [page, isNew] = _pages.try_emplace(index, PageAt(index).width, PageAt(index).height, nullptr);
  if (isNew) Fill(index);
  page->second.Bind();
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
