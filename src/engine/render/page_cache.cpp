#include "engine/render/page_cache.h"

#include <cassert>
#include <cstring>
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

void GlPage::ReadRows(int top, int count, const ReadInto& read) {
  strip.resize(static_cast<std::size_t>(count) * width);
  read(std::as_writable_bytes(std::span(strip)));
  texture.Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, count, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  if (top + count == height) strip = {};
}

// The driver may keep the last drawing's textures until it has drawn something else.
bool GlPage::LetGo() {
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  return true;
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
    assert(!_isDrawing && "a page is made while threads draw from the pages");
    Make(index);
    if (const std::optional<std::string> fault = ReadPage(index)) ReportFault(*fault);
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
  share(missing.size(), [&](std::size_t i) { faults[i] = ReadPage(missing[i]); });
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

template <class Page>
bool PageCache<Page>::Free(std::map<int, Page>& pages) {
  if (pages.empty()) return false;
  pages.clear();
  return Page::LetGo();
}

// Strip by strip, so that the page is never in memory twice. What went wrong is told, not reported, so that
// pages may be read at once on several threads.
template <class Page>
std::optional<std::string> PageCache<Page>::ReadPage(int index) {
  const ResourceIndex::Page& page = PageAt(index);
  std::optional<std::string> fault;
  std::optional<PackedFile> file;
  try {
    file.emplace(page.file);
  } catch (const EngineError& error) {
    fault = error.what();
  }
  Page& target = _pages.at(index);
  for (int top = 0; top < page.height; top += STRIP_ROWS) {
    target.ReadRows(top, std::min(STRIP_ROWS, page.height - top), [&](std::span<std::byte> into) {
      try {
        if (file) file->Read(into);
      } catch (const EngineError& error) {
        fault = error.what();
        file.reset();
      }
      if (!file) std::ranges::fill(into, std::byte{});
    });
  }
  return fault;
}

template class PageCache<GlPage>;
template class PageCache<PixelPage>;
