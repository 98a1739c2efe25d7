#pragma once

// The folder that this checkout bakes its content into.
const char* BakedDataFolder();
