#pragma once

#include "heroes/shared/sticker_bar.h"

// The sticker puzzle of Ice Princess Wenzi's bridge and Detective Gumo's map: any order will do.
// Its host starts it by switching its node on. What it says depends on the current hero, and so does
// how it clears a banner: Wenzi's host lifts its whole game, and for Gumo the bar rises higher.
class IcePrincessWenzi_Game4_Stickers final : public StickerBar {
 public:
  static constexpr int DEFAULT_STICKER_SORTING_ORDER = 10;  // placed sticker k lies k higher
  static constexpr float PICKED_STICKER_COLLECT_AREA = 55;

  // Adds _stickerAttachGameEvent, raised at every placement, and _isBlinkAction.
  void Describe(Fields& fields) override;

  void ProgressCallBack() override;
  void SuccessCallBack() override;
  void FailCallBack() override;
  bool IsPlaced(int number) const override;

 private:
  Routine CoGameLoop() override;
  void OnTouchBegan() override;
  Routine CoBlinkAction(Ref<Node> sticker);
  Routine CoStickerRelayAction();
  void AwaitNextPick();

  Event<> _stickerAttachGameEvent;
  bool _isBlinkAction = true;  // the outlines blink at the start
  float _bannerHeight = 0;
};

using StickerBoard = IcePrincessWenzi_Game4_Stickers;
