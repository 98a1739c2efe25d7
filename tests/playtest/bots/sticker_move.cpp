/*
 * Makes one drag a call, with the bar itself telling which stickers are still waiting.
 */
#include "playtest/bots/sticker_move.h"

#include "heroes/shared/sticker_bar.h"

Routine PlaceSticker(Hand& hand, Component& game) {
  const Ref<StickerBar> bar = game.GetNode().GetInChildren<StickerBar>();
  if (!bar || IsTouchLocked()) co_return;
  co_await Hand::Rest(hand.Between(0.8f, 2));

  std::vector<int> waiting;
  for (int number = 0; number < bar->StickerCount(); ++number) {
    // Numbers are added in rising order, so the front is the lowest one waiting and the back the
    // highest. If 1 and 3 of five are placed, 0, 2 and 4 wait.
    if (!bar->IsPlaced(number)) waiting.push_back(number);
  }
  if (waiting.empty()) co_return;
  const int number = hand.Chance(0.25f) ? waiting.back() : waiting.front();
  const Vec2 outline = bar->Outline(number)->WorldPosition();
  const Vec2 slip{0, hand.Chance(0.2f) ? 220 : 0};
  co_await hand.Drag(bar->BarSticker(number), outline + slip, hand.Between(0.6f, 1.1f));
}
