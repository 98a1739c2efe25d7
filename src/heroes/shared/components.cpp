#include "heroes/shared/components.h"

#include "engine/scene/component.h"
#include "heroes/shared/sketch_book.h"
#include "heroes/shared/sticker_board.h"

void RegisterSharedHeroComponents() {
  // One line for each mechanism.
  RegisterComponents<SketchBook_K>();
  RegisterComponents<StickerBoard>();
}
