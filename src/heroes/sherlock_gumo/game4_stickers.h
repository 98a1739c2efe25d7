#pragma once

#include "heroes/shared/sticker_bar.h"

// The ice cave's bar of numbers. They go onto the pillars in order: any other drop is a miss.
class SherlockGumo_Game4_Stickers final : public StickerBar {
 public:
  static constexpr int DEFAULT_STICKER_SORTING_ORDER = 3;  // placed sticker k lies k higher
  static constexpr float PICKED_STICKER_COLLECT_AREA = 50;

  // Adds _pillarParentTransform, and _attachStickerEvent, which is raised at every placement.
  void Describe(Fields& fields) override;

  void ProgressCallBack() override;
  void SuccessCallBack() override;
  void FailCallBack() override;
  bool IsPlaced(int number) const override { return number < _currentSuccessCnt; }

  // Where a placed number sits in its pillar's seat. The pictures are drawn for three numbers; any
  // further one sits at the seat's centre.
  static Vec2 PlaceInSeat(int number);

 private:
  Routine CoGameLoop() override;
  void OnTouchBegan() override;

  Ref<Node> _pillarParentTransform;
  Event<> _attachStickerEvent;
};
