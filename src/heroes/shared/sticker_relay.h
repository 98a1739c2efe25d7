#pragma once

#include "engine/prelude.h"

// The hint of a bar of stickers or keys: after each rest, the children of `row` bounce from left to
// right, `gap` seconds apart. It never ends by itself.
Routine CoStickerRelay(Ref<Node> row, float gap);
