#pragma once

#include "engine/prelude.h"
#include "modules/sound/sound_controller.h"
#include "toolkit/effects/particles.h"
#include "toolkit/gesture/user_input_gesture_action.h"

// A bar that rises with shuffled stickers, each to be dragged onto its outline. This is the
// handling; a subclass has the rules and the words. Place Scenes/Hero/sticker_bar and add sticker k
// as child k, named "k", of each of Stickers, Copies and Outlines. The child drags the copy.
class StickerBar : public Component {
 public:
  // The node's children.
  enum EKind { BarInStickers, PickedStickers, AttachStickers, LineStickers };

  static constexpr int PICKED_STICKER_SORTING_ORDER = 20;
  static constexpr float STICKER_BAR_UP_POSY = 250;

  void Describe(Fields& fields) override;

  // The gesture's events. Without a picked sticker the first two mean nothing.
  virtual void ProgressCallBack() = 0;
  virtual void SuccessCallBack() = 0;
  virtual void FailCallBack() = 0;
  void HintStartCallBack();
  void HintStopCallBack();

  int StickerCount() const { return StickerRow()->ChildCount(); }
  int PlacedCount() const { return _currentSuccessCnt; }
  virtual bool IsPlaced(int number) const = 0;
  Ref<Node> Bar() const { return GetNode().Child(BarInStickers); }
  Ref<Node> BarSticker(int number) const { return StickerRow()->Child(number); }
  Ref<Node> Copy(int number) const { return GetNode().Child(PickedStickers)->Child(number); }
  Ref<Node> Outline(int number) const { return GetNode().Child(LineStickers)->Child(number); }
  Ref<Node> Picked() const { return _pickedObj; }

 protected:
  // Runs at every switch-on, and must call Raise.
  virtual Routine CoGameLoop() = 0;

  // A touch that counts has begun, and the stickers are laid out. The gesture sees it afterwards.
  virtual void OnTouchBegan() = 0;

  // Lays the outlines out, shuffles the stickers onto the bar, `stickerLift` above their slots, and
  // sends the bar up by `rise`.
  void Raise(float rise, float stickerLift = 0);

  // Where a sticker of the bar is, in this node's space.
  Vec2 BoardPosition(int number) const { return BarSticker(number)->Position() + Bar()->Position(); }

  // A drag's course. All but Pick and PutBack need a picked sticker.
  void Pick(int number);  // shows the copy, as the gesture's goal
  void BeginDrag();
  void StopPulse();
  void PutBack(int sortingOrder);
  int PickedNumber() const { return _pickedObj->SiblingIndex(); }

  // Presses `sticker` down, with the placement effect at `effectPosition`, and takes its outline away.
  void ShowPlacement(int number, Ref<Node> sticker, Vec2 effectPosition);

  // Once every sticker is placed: ends the reminders, lowers the bar and tells the host.
  void Complete();

  Ref<Node> StickerRow() const { return Bar()->Child(0); }
  Ref<UserInputGestureAction> Gesture() const { return StickerRow()->Get<UserInputGestureAction>(); }

  std::vector<Vec2> _attachStickersPos;
  Ref<SoundController> _soundController;
  Ref<Node> _pickedObj;  // the copy being dragged
  int _currentSuccessCnt = 0;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  Routine CoStickerUpSound();
  Routine CoScaleAction();
  void ShowOnBar(int number, float alpha);

  std::vector<Vec2> _barInStickersPos;  // the slots, once the bar has risen
  Ref<SkeletonAnimation> _pickedEffectSkeletonAnimation;
  Ref<Particles> _pickedEffectParticle;  // used when there is no such skeleton
  Ref<SkeletonAnimation> _completeEffectSkeletonAnimation;
  Event<> _completeGameEvent;
  bool _isLaidOut = false;
};
