#pragma once

#include <vector>

#include "engine/resources/data.h"

// Throws, with file and line, if a SkeletonAnimation's fields in scene data name a skin or a clip
// that its figure lacks. Later fields win. They must have been read without error before.
void CheckFigureFields(const std::vector<const Data*>& fields);
