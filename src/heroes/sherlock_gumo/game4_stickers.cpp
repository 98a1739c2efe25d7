/*
 * Lets the numbers be dragged from the bar to the pillars, with _currentSuccessCnt as both the
 * number that is due and the index of its pillar. A touch picks a sticker and sets the gesture's
 * target, which decides whether the drop can land. The gesture's callbacks then put a clone on the
 * pillar or send the sticker back. Each placement raises the event, and the last one completes the
 * bar.
 */
#include "heroes/sherlock_gumo/game4_stickers.h"

#include "core/layout.h"
#include "core/touch.h"
#include "heroes/shared/reminder.h"
#include "heroes/shared/touch_rules.h"

namespace {

constexpr Reminder REMINDER{"narr_sherlockgumo_game4_1_02"};
constexpr float STICKER_LIFT = 15;  // the bar stays this much lower than its stickers
constexpr Vec2 OUT_OF_REACH{-DESIGN_SIZE.x, -DESIGN_SIZE.y};

}  // namespace

void SherlockGumo_Game4_Stickers::Describe(Fields& fields) {
  StickerBar::Describe(fields);
  fields.Required("_pillarParentTransform", _pillarParentTransform);
  fields.Optional("_attachStickerEvent", _attachStickerEvent);
}

Routine SherlockGumo_Game4_Stickers::CoGameLoop() {
  co_await NextFrame();
  REMINDER.Start(_soundController);
  Raise(BannerHeight() + STICKER_BAR_UP_POSY - STICKER_LIFT, STICKER_LIFT);
}

Vec2 SherlockGumo_Game4_Stickers::PlaceInSeat(int number) {
  constexpr std::array<Vec2, 3> PLACE_IN_SEAT{{{2, 0}, {3, 0}, {3, 6}}};
  return number >= 0 && number < std::ssize(PLACE_IN_SEAT) ? PLACE_IN_SEAT.at(number) : Vec2();
}

void SherlockGumo_Game4_Stickers::OnTouchBegan() {
  int number = 0;
  const auto isTouched = [&] {
    return glm::distance(BoardPosition(number), TouchPoint()) < PICKED_STICKER_COLLECT_AREA;
  };
  while (number < StickerCount() && !isTouched()) ++number;
  if (number == StickerCount() || IsPlaced(number)) return;

  Pick(number);
  const bool isNext = number == _currentSuccessCnt;
  if (!isNext) Log::Info("in touched");
  // A number out of turn can still be dragged, but its target is far outside the scene, so its
  // drop is a miss.
  Gesture()->SetSuccessPos(isNext ? _attachStickersPos.at(number) : OUT_OF_REACH);
}

void SherlockGumo_Game4_Stickers::ProgressCallBack() {
  if (_pickedObj) BeginDrag();
}

void SherlockGumo_Game4_Stickers::SuccessCallBack() {
  if (!_pickedObj) return;
  if (IsDropBlocked()) return FailCallBack();
  PlayEffect("eff_success");
  REMINDER.Start(_soundController);
  Log::Info("success call back");
  StopPulse();

  const int number = PickedNumber();
  // Emptying _pickedObj ends the pick: a further callback for the same drag returns at once.
  const Ref<Node> copy = std::exchange(_pickedObj, nullptr);
  // The clone becomes a child of the seat, so it goes up with the pillar when that rises.
  const Ref<Node> sticker = copy->Clone(_pillarParentTransform->Child(_currentSuccessCnt)->Child(0));
  copy->SetActive(false);
  sticker->Get<Renderer>()->order = DEFAULT_STICKER_SORTING_ORDER + number;
  sticker->SetPosition(PlaceInSeat(number));
  ShowPlacement(number, sticker, copy->Position());

  _attachStickerEvent.Raise();
  if (++_currentSuccessCnt == StickerCount()) Complete();
}

void SherlockGumo_Game4_Stickers::FailCallBack() {
  if (!_pickedObj) return;
  PlayEffect("eff_fail");
  REMINDER.Start(_soundController);
  PutBack(DEFAULT_STICKER_SORTING_ORDER);
}
