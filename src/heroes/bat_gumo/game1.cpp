/*
 * Runs the sticker game from the car's arrival to its departure. A single routine brings the car
 * in, slides the bar out and rolls it, and only then unlocks touch. After that the drag events
 * take over: a touch makes a copy to drag, and both a drop and a miss end in EndDrag, which
 * removes it. The eighth drop and the skip button both start the ending, and a flag lets only the
 * first of them through.
 */
#include "heroes/bat_gumo/game1.h"

#include "heroes/bat_gumo/braking.h"
#include "heroes/bat_gumo/car.h"
#include "toolkit/gesture/user_input_gesture_action.h"

namespace {

constexpr Reminder REMINDER{"narr_batgumo_game1_02"};

constexpr float CAR_LOCATION_POS_X = 504;
constexpr int CAR_FIXED_PARTS = 3;  // the children that come before the stickers

// Slot n lies at y = 540 - 150 * n, so the eight slots run from 540 down to -510.
constexpr Vec2 FIRST_SLOT{-117, 540};
constexpr float SLOT_SPACING = 150;
constexpr float STICKER_BAR_SLIDE_DISTANCE = 205;
constexpr int BAR_MASK = 1;  // a child of the bar's window
constexpr float ROLL_SPEED = 1000;
constexpr int ROLL_PUSHES = 50;

// A placed sticker gets this plus the count of drops so far, from 6 for the first to 13 for the
// eighth, so later ones cover earlier ones and all stay under the dragged copy at 50.
constexpr int STICKER_SORTING_ORDER = 5;
constexpr int TOUCHED_SORTING_ORDER = 50;
constexpr int STICKERS_BEFORE_SKIP = 2;
constexpr float SKIP_BUTTON_DROP = 160;

Ref<UserInputGestureAction> GestureOf(Ref<Node> sticker) { return sticker->Get<UserInputGestureAction>(); }

}  // namespace

void BatMan_Game1::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_gumoSkeletonAnimation", _gumoSkeletonAnimation);
  fields.Required("_stickers", _stickers);
  fields.Required("_attachStickers", _attachStickers);
  fields.Required("_stickerBarParentTransform", _stickerBarParentTransform);
  fields.Required("_successStickerParticle", _successStickerParticle);
  fields.Required("_successCarParticle", _successCarParticle);
  fields.Required("_fullParticle", _fullParticle);
  fields.Required("_fullParticle2", _fullParticle2);
  fields.Required("_carObj", _carObj);
  fields.Required("_carSkeleton", _carSkeleton);
  fields.Required("_carLine", _carLine);
  fields.Required("_scrollView", _scrollView);
  fields.Required("_skipTransform", _skipTransform);
  fields.Required("_stickerParentBoneTransform", _stickerParentBoneTransform);
  fields.Required("_scrollRect", _scrollRect);
  fields.Required("_smokeAnimation", _smokeAnimation);
  fields.Operation("StickerTouching", &BatMan_Game1::StickerTouching);
  fields.Operation("StickerTouchComplete", &BatMan_Game1::StickerTouchComplete);
  fields.Operation("StickerTouchFail", &BatMan_Game1::StickerTouchFail);
  fields.Operation("StickerHintStart", &BatMan_Game1::StickerHintStart);
  fields.Operation("StickerHintStop", &BatMan_Game1::StickerHintStop);
  fields.Operation("SkipButtonCall", &BatMan_Game1::SkipButtonCall);
}

void BatMan_Game1::OnStart() {
  PlayMusic("music_1");
  StartRoutine(&BatMan_Game1::CoGameLoop);
}

// The arrival

Routine BatMan_Game1::CoGameLoop() {
  for (const Ref<Node>& sticker : _stickers) GestureOf(sticker)->SetCompleteCollider(_carObj);
  co_await CoStickerSettingAndAction();
  co_await CoRollingStickerBar();
}

Routine BatMan_Game1::CoStickerSettingAndAction() {
  LockTouch();
  CarGroup()->SetActive(true);
  std::array<Vec2, STICKER_COUNT> slots;
  for (int slot = 0; slot < STICKER_COUNT; ++slot) slots.at(slot) = FIRST_SLOT - Vec2(0, SLOT_SPACING * slot);
  // The places are shuffled and not the stickers, because the index of a sticker must go on
  // matching its entry in _attachStickers and the number that its touch event sends.
  Util::Shuffle(slots);
  for (int index = 0; index < STICKER_COUNT; ++index) {
    // The position is set before the change of parent, so it is read in the space of the parent
    // that the sticker has until then.
    _stickers.at(index)->SetPosition(slots.at(index));
    _stickers.at(index)->SetParent(_scrollView);
  }
  co_await Wait(2);

  PlayEffect("eff_game1_carbrake");
  Tween(CarGroup()).MoveX(CAR_LOCATION_POS_X, 0.5f);
  // This is 0.1 seconds shorter than the move, so the car rears up while it is still rolling.
  co_await Wait(0.4f);
  RearUp(CarGroup());
  co_await Wait(0.5f);
  DropBack(CarGroup());
  co_await Wait(0.5f);

  PlayEffect("eff_game1_sticker");
  SlideBar(STICKER_BAR_SLIDE_DISTANCE);
  co_await Wait(1);
  PlayNarration("narr_batgumo_game1_01");
}

// Shows that the bar holds more than fits.
Routine BatMan_Game1::CoRollingStickerBar() {
  co_await Wait(0.5f);
  for (const float speed : {ROLL_SPEED, -ROLL_SPEED}) {
    PlayEffect(speed > 0 ? "eff_game1_down" : "eff_game1_up");
    for (int push = 0; push < ROLL_PUSHES; ++push) {
      // The speed is written again at each of the 50 pushes, so the list keeps moving for half a
      // second or more each way, whatever the scroll view does to its velocity in between.
      _scrollRect->velocity = {0, speed};
      co_await Wait(0.01f);
    }
  }
  REMINDER.Start(_soundController);
  // StickerTouching ignores touches until here, so no drag can begin while the bar is still
  // rolling by itself.
  UnlockTouch();
  _stickerBarParentTransform->Child(BarCover)->SetActive(false);
}

// The bar's window is not moved, so the frame and the stickers each get the same relative move in
// the same second to stay aligned. A negative distance takes them back.
void BatMan_Game1::SlideBar(float distance) {
  for (const Ref<Node>& sticker : _stickers) Tween(sticker).MoveX(distance, 1).Relative();
  Tween(_stickerBarParentTransform->Child(BarFrame)).MoveX(distance, 1).Relative();
}

// Dragging

void BatMan_Game1::StickerTouching(int stickerNum) {
  if (IsTouchLocked()) return;
  REMINDER.Stop(_soundController);
  PlayEffect("eff_btn");
  _currentPickedStickerNum = stickerNum;
  // Holds the list still while a sticker is dragged. EndDrag lets it scroll again.
  _scrollRect->vertical = false;
  StartRoutine(&BatMan_Game1::CoCarLineBlink);

  const Ref<Node> sticker = _stickers.at(stickerNum);
  // The sticker in the bar stays where it is and a copy is dragged. The copy hangs under the bar's
  // parent and ignores masks, so it stays visible outside the bar's window.
  _stickerTempObj = sticker->Clone(_stickerBarParentTransform);
  // The copy came with a gesture of its own. Only the one on the bar's sticker may go on, and it
  // now moves the copy as its goal object.
  GestureOf(_stickerTempObj)->Destroy();
  GestureOf(sticker)->SetGoalObject(_stickerTempObj);
  _stickerTempObj->Get<PolygonCollider>()->SetEnabled(false);
  const Ref<SpriteRenderer> picture = _stickerTempObj->Get<SpriteRenderer>();
  picture->order = TOUCHED_SORTING_ORDER;
  picture->SetMask(MaskMode::None);
  _successStickerParticle->StartAction(sticker->Position());
}

void BatMan_Game1::StickerHintStart() {
  // The punch loops forever, so it has to be killed before another tween takes over the copy's
  // scale. StickerHintStop does the same before it returns the scale to 1.
  Tweens::Kill(_stickerTempObj);
  Tween(_stickerTempObj).PunchScale({{0.05f, 0.05f}, 0, 0}, 0.5f).With(Ease::OutBack).Loops(FOREVER);
}

void BatMan_Game1::StickerHintStop() {
  Tweens::Kill(_stickerTempObj);
  Tween(_stickerTempObj).Scale(1, 0.1f);
}

void BatMan_Game1::StickerTouchComplete() {
  LockTouch();
  PlayEffect("eff_success");
  PlayEffect("eff_gumo_yeah1~2");
  // The count goes up first, so the button drops on exactly the second sticker. The equality keeps
  // later drops from sending it down again.
  if (++_stickerAttachCnt == STICKERS_BEFORE_SKIP) DropSkipButton();
  // Has to come before EndDrag, which destroys the copy whose position is read here.
  AttachSticker(_stickerTempObj->Position());
  EndDrag();

  // The eighth sticker leaves touch locked, so nothing can be dragged during the ending.
  if (_stickerAttachCnt < STICKER_COUNT) {
    UnlockTouch();
    _gumoSkeletonAnimation->Play(EGumoAnimation::Happy).ThenLoop(EGumoAnimation::Idle);
  } else {
    StartRoutine(&BatMan_Game1::CoCompleteGame);
  }
}

void BatMan_Game1::StickerTouchFail() { EndDrag(); }

void BatMan_Game1::AttachSticker(Vec2 position) {
  // The model is cloned and not used up, so the same sticker can be placed more than once, and
  // each placing counts.
  const Ref<Node> placed = _attachStickers.at(_currentPickedStickerNum)->Clone();
  // The copy was a child of the bar's parent, so its position is in that space. It is turned into
  // a world position before the sticker goes under the car.
  placed->SetWorldPosition(_stickerBarParentTransform->ToWorld(position));
  placed->Get<SpriteRenderer>()->order = STICKER_SORTING_ORDER + _stickerAttachCnt;
  placed->SetParent(_carObj);
  placed->SetActive(true);
  _successCarParticle->StartAction(position);
}

void BatMan_Game1::EndDrag() {
  REMINDER.Postpone(_soundController);
  _stickerTempObj->SetActive(false);
  // The field is emptied in the same step, so it never keeps a reference to a destroyed copy.
  std::exchange(_stickerTempObj, nullptr)->Destroy();
  _scrollRect->vertical = true;
  const Ref<Node> sticker = _stickers.at(_currentPickedStickerNum);
  // The gesture still points at the copy, so it is given its own sticker again until the next
  // touch.
  GestureOf(sticker)->SetGoalObject(sticker);
  StopRoutine(&BatMan_Game1::CoCarLineBlink);
  // The blink may have been stopped in its lit half second, so the line is switched off
  // explicitly.
  _carLine->SetActive(false);
}

Routine BatMan_Game1::CoCarLineBlink() {
  for (;;) {
    PlayEffect("eff_click", 1);
    _carLine->SetActive(true);
    co_await Wait(0.5f);
    _carLine->SetActive(false);
    co_await Wait(0.5f);
  }
}

// The skip button

void BatMan_Game1::DropSkipButton() {
  PlayEffect("eff_game1_v");
  // The button takes a second to come down. Its collider and its pulse are switched on only after
  // that.
  Tween(_skipTransform).MoveY(-SKIP_BUTTON_DROP, 1).Relative().With(Ease::OutBack).OnComplete(this, [this] {
    StartRoutine(&BatMan_Game1::CoSkipButtonAction);
    _skipTransform->Get<BoxCollider>()->SetEnabled(true);
  });
}

// One beat lasts 1.1 seconds: 0.35 to grow, 0.45 to shrink and 0.3 of rest.
Routine BatMan_Game1::CoSkipButtonAction() {
  for (;;) {
    Tween(_skipTransform).Scale(1.035f, 0.35f);
    co_await Wait(0.35f);
    Tween(_skipTransform).Scale(1, 0.45f);
    co_await Wait(0.75f);
  }
}

void BatMan_Game1::SkipButtonCall() { StartRoutine(&BatMan_Game1::CoCompleteGame); }

// The end

Routine BatMan_Game1::CoCompleteGame() {
  // The exchange returns the old value, so the first call goes on and a second one, such as
  // another tap on the button, ends here.
  if (std::exchange(_isCompleteGame, true)) co_return;
  _scrollRect->vertical = false;
  _soundController->StopAllEffectLoopWithInterval();
  PlayNarration("narr_batgumo_game1_03");
  PlayEffect("eff_twinkle");
  LockTouch();
  // Takes back the move of -160 that DropSkipButton made.
  Tween(_skipTransform).MoveY(SKIP_BUTTON_DROP, 0.65f).Relative().With(Ease::InBack);
  for (const Ref<Node>& sticker : _stickers) GestureOf(sticker)->StopAllRoutines();
  SlideBar(-STICKER_BAR_SLIDE_DISTANCE);
  co_await Wait(1);

  _stickerBarParentTransform->Child(BarWindow)->Child(BAR_MASK)->SetActive(false);
  _gumoSkeletonAnimation->Loop(EGumoAnimation::Happy);
  co_await Wait(1);

  PlayEffect("eff_twinkle");
  _fullParticle->StartAction(DESIGN_CENTER);
  _fullParticle2->SetAddZOrder(100);
  _fullParticle2->StartAction(DESIGN_CENTER);
  co_await Wait(3.5f);

  _gumoSkeletonAnimation->Loop(EGumoAnimation::Idle);
  Tween(_gumoSkeletonAnimation).MoveX(-250, 1.5f).Relative();
  co_await Wait(1.5f);

  co_await CoDriveOff();
  // The group is switched off and not destroyed, because the chase shows the same car again.
  CarGroup()->SetActive(false);
  EndGame();
}

Routine BatMan_Game1::CoDriveOff() {
  _gumoSkeletonAnimation->GetNode().SetActive(false);
  _carObj->SetActive(false);
  _carSkeleton->GetNode().SetActive(true);
  // Placed stickers come after the three fixed parts. Moving the child at index 3 away brings the
  // next one to that index, so the index stays the same. With eight stickers the car has 11
  // children and the loop runs eight times; with none it doesn't run.
  while (_carObj->ChildCount() > CAR_FIXED_PARTS) {
    _carObj->Child(CAR_FIXED_PARTS)->SetParent(_stickerParentBoneTransform);
  }
  _smokeAnimation->Play(1);
  PlayEffect("eff_game1_carstart");
  co_await Wait(1);

  _carSkeleton->Loop(BatManCar::EGumoCarAnimation::Run);
  Tween(_carSkeleton).MoveX(-100, 0.75f).Relative();
  const Sequence windUp = Sequence(this)
                              .Insert(0, Tween(CarGroup()).PunchScale({{-0.12f, 0}, 2, 0}, 0.75f))
                              .Insert(0, Tween(CarGroup()).PunchRotation({{15, 0}, 0, 0}, 0.75f));
  co_await Wait(0.25f);
  // Freezes both punches a quarter of a second in and holds the car in that pose for 0.125 seconds
  // before they run on.
  windUp.SetTimeScale(0);
  co_await Wait(0.125f);
  windUp.SetTimeScale(1);
  Tween(_carSkeleton).MoveX(1.5f * DESIGN_SIZE.x, 2.5f).With(Ease::OutBack);
  // Returns while the move of 2.5 seconds is still running. The caller then hides the whole group.
  co_await Wait(1.5f);
}
