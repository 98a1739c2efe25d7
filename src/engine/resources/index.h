#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"

// The bake's list of pictures, recordings and scenes (docs/content.md). For the engine's own use.
struct ResourceIndex {
  struct Page {
    std::string file, owner;
    int width = 0, height = 0;
  };
  // A grid over a picture's pixels whose lines run right across it, in pixels from its top-left corner, both
  // edges included, and which of its cells hold anything. Empty when all of them may.
  struct Cells {
    std::vector<int> columns, rows;
    std::vector<bool> kept;  // row by row from the top, left to right
    bool clearEdge = false;  // its outermost pixels are clear
  };
  struct Picture {
    int page = 0;
    Rect pixels;  // from the page's top-left corner
    Vec2 size{}, pivot{};
    Rect quad;
    bool opaque = false;
    Cells cells;
  };

  // What the bake wrote in a file, by which a damaged one is known.
  struct Check {
    std::size_t size = 0;
    std::uint32_t crc = 0;  // CRC-32
  };

  std::vector<Page> pages;
  std::map<std::string, Picture, std::less<>> pictures;
  std::map<std::string, float, std::less<>> recordingLengths;
  std::map<std::string, std::string, std::less<>> sceneOwners;
  std::vector<std::string> files;  // all that the bake wrote
  std::map<std::string, Check, std::less<>> checks;
};

namespace Resources {

// Throws when the folder holds no baked game. An empty path opens a game without resources.
void Open(const std::filesystem::path& folder);
const ResourceIndex& Index();

// Throws unless every file of the index is there, but for recordings, which play silent when they are not.
void RequireAllFiles();

// Throws unless the bytes are those that the bake wrote at `path`, when it wrote something there.
void Verify(std::string_view path, std::string_view bytes);

}  // namespace Resources
