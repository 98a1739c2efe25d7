/*
 * Repeats a hint in which a row's children bounce one after another, ordered by where they stand
 * at that moment.
 */
#include "heroes/shared/sticker_relay.h"

#include "core/sound_cues.h"

namespace {

constexpr float REST_TIME = 3;
constexpr Punch BOUNCE{.offset = {0.25f, 0.25f}, .vibrato = 0};
constexpr float BOUNCE_TIME = 0.5f;

}  // namespace

Routine CoStickerRelay(Ref<Node> row, float gap) {
  for (;;) {
    co_await Wait(REST_TIME);
    PlayEffect("eff_sticker");
    std::vector<Ref<Node>> stickers = row->Children();
    // Child order need not match the shuffled positions, so the row is sorted by x every round;
    // equal positions keep their child order.
    std::ranges::stable_sort(stickers, {}, [](const Ref<Node>& sticker) { return sticker->X(); });
    for (const Ref<Node>& sticker : stickers) {
      Tween(sticker).PunchScale(BOUNCE, BOUNCE_TIME).With(Ease::OutBack);
      co_await Wait(gap);
    }
  }
}
