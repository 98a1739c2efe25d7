#include "heroes/shared/components.h"

#include "engine/scene/component.h"
#include "heroes/shared/sticker_board.h"

void RegisterSharedHeroComponents() {
  // One line for each mechanism.
  RegisterComponents<StickerBoard>();
}
