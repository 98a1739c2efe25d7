#pragma once

#include "playtest/bot.h"

// One drag on the StickerBar that is live below `game`, if there is one: mostly the lowest number
// onto its outline, now and then another sticker, or a drop in the wrong place.
Routine PlaceSticker(Hand& hand, Component& game);
