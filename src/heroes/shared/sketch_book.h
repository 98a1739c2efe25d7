#pragma once

#include <vector>

#include "engine/prelude.h"
#include "modules/sound/sound_controller.h"

// A picture that the child scratches away to show what lies beneath it. One of its pixels is one
// unit of the game panel, so this node must lie in the panel's space, unscaled and at y 0.
class SketchBook_K final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Shows the overlay, but takes no strokes yet. Call it once.
  void SketchInit();
  void SketchStart() { SetTouchEnable(true); }
  void SetTouchEnable(bool isEnable);

  // Fades the overlay away and takes no more strokes.
  void SketchClear(float time);

  // The erased share of the pixels that could be seen at first.
  float eraseProgress() const;

  // Raised once, `clearTime` after enough has been erased.
  Event<> OnPaintComplete;

  TexturePtr sketchTexture;  // the overlay; from SketchInit on, a copy that shows the strokes
  TexturePtr brushTexture;   // its fully opaque pixels erase

 private:
  void OnUpdate() override;
  void brushResized();
  void CreateSprite();

  void TouchBegan();
  void TouchMoved();
  void PaintSoundOn();
  void Complete();

  // These take points in the overlay's pixels.
  void Draw(Vec2 sketchLocalPos);
  PixelRect BlockAround(Vec2 p1, Vec2 p2) const;
  std::vector<Pixel> CropColor(PixelRect block) const;

  Ref<SoundController> controller;
  Vec2 _sketchLocalPos{686, 364};
  int sketchOrder = 0;
  int brushRadius = 50;
  float PixelGap = 13;  // the shortest move that counts, and the step between stamps
  float eraseCompleteProgress = 0.85f;
  float clearTime = 1.5f;
  bool clearWhenSusscess = true;
  std::vector<Ref<SpriteRenderer>> fadeSuccessImgList;  // at completion the first fades in, the second out

  Vec2 _prevTouchPos{};   // of the last stamp
  Vec2 _sketchZeroPos{};  // the overlay's bottom-left corner
  bool _isTouchEnable = false;
  bool _isTouchBegan = false;
  bool _isComplete = false;
  std::vector<Pixel> _sketchColor;  // the working copy, from which blocks are uploaded
  int _whiteColorCnt = 0;
  int _curErasedPixel = 0;
  Ref<Node> _sketchObj;
};
