#include "engine/render/page_cache.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/base/fault.h"
#include "engine/base/heap.h"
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

std::pair<int, int> SizeOf(int index) { return {PageAt(index).width, PageAt(index).height}; }

}  // namespace

void GlPage::Write(int top, int width, std::span<const Pixel> rows) {
  texture.Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, static_cast<GLsizei>(rows.size() / width), GL_RGBA, GL_UNSIGNED_BYTE,
                  rows.data());
}

// The driver may keep the last drawing's textures until it has drawn something else.
void GlPage::LetGo() {
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
}

template <class Page>
bool PageCache<Page>::Update() {
  const bool cleared = Free(_spares);
  if (std::exchange(_isChanging, false)) GiveBackFreeMemory();  // the old scene has gone, its pages too
  if (_scene == Scenes::CurrentName()) return cleared;
  _scene = Scenes::CurrentName();
  _isChanging = true;

  // Filling a texture again is far quicker than making one. So the old scene's textures that have the
  // size of a page of the new one wait for it through the new scene's first drawing; the rest go now.
  std::vector<std::pair<int, int>> sizes;
  for (int index = 0; index < std::ssize(Resources::Index().pages); ++index) {
    if (BelongsTo(_scene, index) && !_pages.contains(index)) sizes.push_back(SizeOf(index));
  }
  std::map<int, Page> gone;
  for (auto page = _pages.begin(); page != _pages.end();) {
    const auto size = std::ranges::find(sizes, SizeOf(page->first));
    if (BelongsTo(_scene, page->first)) {
      ++page;
    } else if (size != sizes.end()) {
      sizes.erase(size);
      _spares.insert(_pages.extract(page++));
    } else {
      gone.insert(_pages.extract(page++));
    }
  }
  Free(gone);
  return true;
}

template <class Page>
Page& PageCache<Page>::Get(int index) {
  if (!_pages.contains(index)) {
    Make(index);
    if (const std::optional<std::string> fault = Fill(index)) ReportFault(*fault);
  }
  return _pages.at(index);
}

template <class Page>
void PageCache<Page>::Read(std::span<const int> indexes, const Shared& share) {
  std::vector<int> missing;
  for (const int index : indexes) {
    if (!_pages.contains(index)) {
      Make(index);
      missing.push_back(index);
    }
  }
  std::vector<std::optional<std::string>> faults(missing.size());
  share(missing.size(), [&](std::size_t i) { faults[i] = Fill(missing[i]); });
  for (const std::optional<std::string>& fault : faults) {
    if (fault) ReportFault(*fault);
  }
}

template <class Page>
void PageCache<Page>::Make(int index) {
  const auto spare = std::ranges::find(_spares, SizeOf(index), [](const auto& entry) { return SizeOf(entry.first); });
  if (spare != _spares.end()) {
    auto page = _spares.extract(spare);
    page.key() = index;
    _pages.insert(std::move(page));
  } else {
    _pages.try_emplace(index, PageAt(index).width, PageAt(index).height);
  }
}

// Only a driver's pages may lose the frame as they go.
template <class Page>
bool PageCache<Page>::Free(std::map<int, Page>& pages) {
  if (pages.empty()) return false;
  pages.clear();
  Page::LetGo();
  return std::is_same_v<Page, GlPage>;
}

// Strip by strip, so that the page is never in memory twice. What went wrong is told, not reported, so that
// pages may be read at once on several threads.
template <class Page>
std::optional<std::string> PageCache<Page>::Fill(int index) {
  const ResourceIndex::Page& page = PageAt(index);
  std::optional<std::string> fault;
  std::optional<PackedFile> file;
  try {
    file.emplace(page.file);
  } catch (const EngineError& error) {
    fault = error.what();
  }
  Page& target = _pages.at(index);
  std::vector<Pixel> strip;
  for (int top = 0; top < page.height; top += STRIP_ROWS) {
    const int rows = std::min(STRIP_ROWS, page.height - top);
    std::span<std::byte> into;
    if constexpr (std::is_same_v<Page, PixelPage>) {
      into = target.Rows(top, rows);
    } else {
      strip.resize(static_cast<std::size_t>(rows) * page.width);
      into = std::as_writable_bytes(std::span(strip));
    }
    try {
      if (file) file->Read(into);
    } catch (const EngineError& error) {
      fault = error.what();
      file.reset();
    }
    if (!file) std::ranges::fill(into, std::byte{});
    if constexpr (!std::is_same_v<Page, PixelPage>) target.Write(top, page.width, strip);
  }
  return fault;
}

template class PageCache<GlPage>;
template class PageCache<PixelPage>;
