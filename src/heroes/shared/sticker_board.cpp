/*
 * Plays the sticker puzzle on top of StickerBar's drag handling. The game loop raises the bar,
 * blinks the outlines and then starts the reminder and the bouncing hint. A touch picks a sticker
 * near it, the gesture's callbacks start the drag and settle it, and both outcomes set the hints
 * going again. The last placement stops the hint and completes the bar.
 */
#include "heroes/shared/sticker_board.h"

#include "core/layout.h"
#include "core/shell_state.h"
#include "heroes/shared/reminder.h"
#include "heroes/shared/sticker_relay.h"

namespace {

constexpr Reminder WENZI_REMINDER{"narr_iceprincesswenzi_game4_03"};
constexpr Reminder GUMO_REMINDER{"narr_sherlockgumo_game1_02"};
constexpr char PLACED_NAME[] = "complete";
constexpr int BLINKS = 3;
constexpr float BLINK_TIME = 0.25f;  // off, and again on
constexpr float RELAY_GAP = 0.15f;

bool IsWenzi() { return CarouselState::EcurrentHeroType == EheroType::IcePrincessWenzi; }
bool IsGumo() { return CarouselState::EcurrentHeroType == EheroType::SherlockGumo; }

// Null for other heroes, who get no spoken reminder; callers test for it.
const Reminder* HeroReminder() { return IsWenzi() ? &WENZI_REMINDER : IsGumo() ? &GUMO_REMINDER : nullptr; }

}  // namespace

void StickerBoard::Describe(Fields& fields) {
  StickerBar::Describe(fields);
  fields.Optional("_stickerAttachGameEvent", _stickerAttachGameEvent);
  fields.Optional("_isBlinkAction", _isBlinkAction);
}

// The bar sticker's name is the record of its placement, so renaming it elsewhere would change the
// puzzle's state.
bool StickerBoard::IsPlaced(int number) const { return BarSticker(number)->Name() == PLACED_NAME; }

Routine StickerBoard::CoGameLoop() {
  co_await NextFrame();
  _bannerHeight = BannerHeight();
  Raise(IsWenzi() ? STICKER_BAR_UP_POSY : IsGumo() ? STICKER_BAR_UP_POSY + _bannerHeight : 0);
  if (_isBlinkAction) {
    for (int number = 0; number < StickerCount(); ++number) StartRoutine(CoBlinkAction(Outline(number)));
    // The outlines blink side by side, so one wait covers them: 3 blinks of 2 x 0.25 seconds make
    // 1.5 seconds.
    co_await Wait(BLINKS * 2 * BLINK_TIME);
  }
  // Touches count from Raise onwards, so the puzzle may already be solved during the blinking;
  // hints started now would have nothing left to stop them.
  if (PlacedCount() == StickerCount()) co_return;

  if (const Reminder* reminder = HeroReminder()) reminder->Start(_soundController);
  if (IsWenzi()) {
    PlayNarration("narr_iceprincesswenzi_game4_05");
    PlayEffect("eff_wenzi_worry1~3");
    PlayEffect("eff_surri_worry1~3");
  }
  RestartRoutine(&StickerBoard::CoStickerRelayAction);
}

Routine StickerBoard::CoBlinkAction(Ref<Node> sticker) {
  for (int blink = 0; blink < BLINKS; ++blink) {
    PlayEffect("eff_click", 1);
    co_await Wait(BLINK_TIME);
    sticker->SetActive(false);
    co_await Wait(BLINK_TIME);
    // A sticker may be placed while its outline blinks. Without this test the blink would bring
    // back the outline that ShowPlacement took away.
    sticker->SetActive(!IsPlaced(sticker->SiblingIndex()));
  }
}

Routine StickerBoard::CoStickerRelayAction() { return CoStickerRelay(StickerRow(), RELAY_GAP); }

void StickerBoard::OnTouchBegan() {
  const Vec2 touch = Util::GetInstance().GetTouchLocalPosition(this);
  // Stops at the first pick, so the lowest number wins where two stickers are both within reach.
  for (int number = 0; number < StickerCount() && !_pickedObj; ++number) {
    if (IsPlaced(number) || glm::distance(BoardPosition(number), touch) >= PICKED_STICKER_COLLECT_AREA) continue;
    Pick(number);
    // The gesture works in the game panel's space.
    const Vec2 lift{0, IsWenzi() ? _bannerHeight : 0};
    if (IsWenzi()) Gesture()->SetMoveAddPosition(-lift);
    // With a banner of 100, an outline at height 300 gives Wenzi a goal at 400. SuccessCallBack
    // takes the 100 off again, so the copy rests on its outline.
    if (IsWenzi() || IsGumo()) Gesture()->SetSuccessPos(_attachStickersPos[number] + lift);
  }
}

void StickerBoard::ProgressCallBack() {
  if (!_pickedObj) return;
  Log::Info("in touch ProgressCallBack");
  // The hint rests during a drag; AwaitNextPick restarts it after success or failure.
  StopRoutine(&StickerBoard::CoStickerRelayAction);
  BeginDrag();
}

void StickerBoard::SuccessCallBack() {
  if (!_pickedObj) return;
  if (IsWenzi()) {
    PlayEffect("eff_surri_joy_01~02", 1);
    PlayEffect("eff_wenzi_joy_01~02", 1);
  }
  PlayEffect("eff_success");
  AwaitNextPick();
  StopPulse();

  // Read before _pickedObj is emptied, because PickedNumber follows that reference.
  const int number = PickedNumber();
  const Ref<Node> sticker = std::exchange(_pickedObj, nullptr);
  sticker->Get<Collider>()->SetEnabled(false);
  sticker->SetPosition(Gesture()->SuccessNeedsPosition() - Vec2(0, IsWenzi() ? _bannerHeight : 0));
  sticker->Get<Renderer>()->order = DEFAULT_STICKER_SORTING_ORDER + number;
  ShowPlacement(number, sticker, sticker->Position());
  BarSticker(number)->SetName(PLACED_NAME);

  ++_currentSuccessCnt;
  _stickerAttachGameEvent.Raise();
  if (_currentSuccessCnt < StickerCount()) return;
  // AwaitNextPick has just restarted the hint, so it has to be stopped again after the last
  // sticker.
  StopRoutine(&StickerBoard::CoStickerRelayAction);
  Complete();
}

void StickerBoard::FailCallBack() {
  Log::Info("in touch FailCallBack");
  PlayEffect("eff_fail");
  AwaitNextPick();
  PutBack(DEFAULT_STICKER_SORTING_ORDER);
}

void StickerBoard::AwaitNextPick() {
  if (const Reminder* reminder = HeroReminder()) reminder->Postpone(_soundController);
  RestartRoutine(&StickerBoard::CoStickerRelayAction);
}
