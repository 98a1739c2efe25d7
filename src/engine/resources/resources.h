#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/data.h"

// The baked game's files, by resource path ("Templates/Game/Sun"). A leading "/" is harmless.
// Pictures, figures and recordings have a `Load` of their own; records have `LoadRecord` (fields.h).
namespace Resources {

// The path as it is stored: without a leading "/".
std::string_view Normalize(std::string_view path);

// Where a resource lies on disk. `path` includes the extension.
std::filesystem::path Locate(std::string_view path);

// A whole file; `path` includes the extension. Throws when it is missing.
std::string Read(std::string_view path);

bool HasDocument(std::string_view path);

// The YAML file at `path`, parsed once and kept. Safe on any thread.
const Data& Document(std::string_view path);

// The paths of all YAML files in a folder and below it, sorted.
std::vector<std::string> Documents(std::string_view folder);

}  // namespace Resources
