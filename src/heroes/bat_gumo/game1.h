#pragma once

#include <array>

#include "engine/ui/scroll_view.h"
#include "heroes/shared/mini_game.h"

// The child decorates Night Gumo's car with stickers dragged from a bar. Any eight finish it, and
// after two a button offers to drive off. The stickers stay on the car in the later games.
class BatMan_Game1 final : public MiniGame {
 public:
  static constexpr int STICKER_COUNT = 8;

  void Describe(Fields& fields) override;

  // The events of the bar stickers' drags
  void StickerTouching(int stickerNum);
  void StickerTouchComplete();
  void StickerTouchFail();
  void StickerHintStart();
  void StickerHintStop();

  void SkipButtonCall();

  int StickerAttachCount() const { return _stickerAttachCnt; }

 private:
  enum class EGumoAnimation { Idle = 1, Happy };
  enum EBarChild { BarFrame, BarWindow, BarCover };

  void OnStart() override;
  Routine CoGameLoop();
  Routine CoStickerSettingAndAction();
  Routine CoRollingStickerBar();
  void SlideBar(float distance);

  void AttachSticker(Vec2 position);
  void EndDrag();
  Routine CoCarLineBlink();
  void DropSkipButton();
  Routine CoSkipButtonAction();

  Routine CoCompleteGame();
  Routine CoDriveOff();

  Ref<Node> CarGroup() const { return _carSkeleton->GetNode().Parent(); }

  Ref<SkeletonAnimation> _gumoSkeletonAnimation;
  std::array<Ref<Node>, STICKER_COUNT> _stickers, _attachStickers;
  Ref<Node> _stickerBarParentTransform;  // in the game panel's space; see EBarChild
  Ref<Particles> _successStickerParticle, _successCarParticle, _fullParticle, _fullParticle2;
  Ref<Node> _carObj;                    // the parked car, which takes the drops
  Ref<SkeletonAnimation> _carSkeleton;  // takes its place to drive off
  Ref<Node> _carLine;
  Ref<Node> _scrollView;  // the content of _scrollRect
  Ref<Node> _skipTransform;
  Ref<Node> _stickerParentBoneTransform;
  Ref<ScrollView> _scrollRect;
  Ref<SkeletonAnimation> _smokeAnimation;

  Ref<Node> _stickerTempObj;  // the copy under the finger
  int _currentPickedStickerNum = 0;
  int _stickerAttachCnt = 0;
  bool _isCompleteGame = false;
};
