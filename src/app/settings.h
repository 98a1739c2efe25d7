#pragma once

#include <filesystem>

#include "engine/resources/data.h"
#include "modules/common/settings.h"

// The settings that ship with the game, with those in the YAML file `overrides`, if one is named, on
// top. The engine must be running. A wrong setting throws an EngineError with its file and line.
Settings LoadSettings(const std::filesystem::path& overrides = {});

// Lays the settings of a document over `settings`, throwing as above at the first wrong one.
void ApplySettings(const Data& document, Settings& settings);
