/*
 * Erases an overlay under the finger by clearing alpha in a working copy of its pixels and
 * uploading the changed part to the texture. SketchInit must come first, as it prepares the
 * texture, the brush and the pixel counts that strokes rely on. OnUpdate then turns the touch
 * state into strokes, whose stamps add to the erased count. Once a move brings the share up to
 * eraseCompleteProgress, Complete runs the ending.
 */
#include "heroes/shared/sketch_book.h"

#include "core/touch.h"

namespace {

constexpr std::uint8_t OPAQUE = 255;
constexpr float PICTURE_SWAP_TIME = 1;

int GetWhitePixelCount(const std::vector<Pixel>& pixels) {
  // Any pixel that is not fully transparent counts, whatever its colour. Draw skips by the same
  // test, so the erased count cannot exceed this total.
  return static_cast<int>(std::ranges::count_if(pixels, [](Pixel pixel) { return pixel.a != 0; }));
}

}  // namespace

void SketchBook_K::Describe(Fields& fields) {
  fields.Required("controller", controller);
  fields.Required("sketchTexture", sketchTexture);
  fields.Optional("_sketchLocalPos", _sketchLocalPos);
  fields.Optional("sketchOrder", sketchOrder);
  fields.Required("brushTexture", brushTexture);
  fields.Optional("brushRadius", brushRadius);
  fields.Optional("PixelGap", PixelGap);
  fields.Optional("eraseCompleteProgress", eraseCompleteProgress);
  fields.Optional("clearTime", clearTime);
  fields.Optional("clearWhenSusscess", clearWhenSusscess);
  fields.Optional("OnPaintComplete", OnPaintComplete);
  fields.Optional("fadeSuccessImgList", fadeSuccessImgList);
  fields.Operation("SketchClear", &SketchBook_K::SketchClear);
  fields.Operation("SetTouchEnable", &SketchBook_K::SetTouchEnable);
}

void SketchBook_K::SketchInit() {
  SetTouchEnable(false);
  // Strokes go into a clone, so the texture that was assigned stays whole. The sprite must be made
  // after this to show the clone.
  sketchTexture = Util::GetClone(*sketchTexture);
  brushResized();
  CreateSprite();

  _sketchColor = sketchTexture->Pixels();
  _whiteColorCnt = GetWhitePixelCount(_sketchColor);
  const glm::ivec2 half(sketchTexture->Width() / 2, sketchTexture->Height() / 2);
  // Subtracting this from a touch gives a pixel. With the node at x 0, an 800 by 600 overlay
  // centred on (686, 364) has its corner at (286, 64), so a touch at (300, 100) is pixel (14, 36).
  _sketchZeroPos = _sketchLocalPos - Vec2(half) + Vec2(GetNode().X(), 0);
}

void SketchBook_K::brushResized() {
  // The odd side gives the brush a centre pixel: radius 50 makes 101. Draw relies on this size for
  // its indices.
  brushTexture = Util::ResizeTexture(*brushTexture, Vec2(static_cast<float>(2 * brushRadius + 1)));
}

void SketchBook_K::CreateSprite() {
  _sketchObj = Node::Create("sketchObj", GetNode());
  _sketchObj->SetPosition(_sketchLocalPos);
  SpriteRenderer& renderer = *_sketchObj->Add<SpriteRenderer>();
  renderer.sprite = Util::ToSprite(sketchTexture);
  renderer.order = sketchOrder;
}

void SketchBook_K::SetTouchEnable(bool isEnable) {
  _isTouchEnable = isEnable;
  if (!isEnable) _isTouchBegan = false;
}

void SketchBook_K::SketchClear(float time) {
  Tween(_sketchObj).Fade(0, time);
  SetTouchEnable(false);
}

float SketchBook_K::eraseProgress() const {
  // An overlay with nothing visible reports 0 and avoids a division by zero.
  return _whiteColorCnt == 0 ? 0 : static_cast<float>(_curErasedPixel) / static_cast<float>(_whiteColorCnt);
}

// Strokes

// A stroke ends when the finger stops being the game's, and only a new touch begins the next one.
void SketchBook_K::OnUpdate() {
  if (IsTouchLocked() || !FingerIsHeld()) {
    _isTouchBegan = false;
  } else if (_isTouchBegan) {
    // Controls are checked only when a stroke begins, so one under way may pass over them.
    TouchMoved();
  } else if (_isTouchEnable && FingerWentDown() && !Ui::IsPointerOverControl()) {
    TouchBegan();
  }
}

void SketchBook_K::TouchBegan() {
  _isTouchBegan = true;
  _prevTouchPos = TouchPoint();
  Draw(_prevTouchPos - _sketchZeroPos);
  sketchTexture->SetPixels({0, 0, sketchTexture->Width(), sketchTexture->Height()}, _sketchColor);
}

void SketchBook_K::TouchMoved() {
  const Vec2 touch = TouchPoint();
  const float distance = glm::distance(_prevTouchPos, touch);
  // The previous point stays, so slow moves add up: at a gap of 13, steps of 5 count once they
  // reach 15.
  if (distance < PixelGap) return;
  PaintSoundOn();

  const Vec2 from = _prevTouchPos - _sketchZeroPos, to = touch - _sketchZeroPos;
  // At least 1 after the check above. A distance of 40 with a gap of 13 gives 3 steps of 13.3,
  // with stamps at 0, 13.3 and 26.7, and the last at 40.
  const int steps = static_cast<int>(distance / PixelGap);
  const Vec2 stride = (to - from) / static_cast<float>(steps);
  for (int step = 0; step < steps; ++step) Draw(from + stride * static_cast<float>(step));
  Draw(to);

  // One block covers all the stamps of this move, so a single upload is enough.
  const PixelRect block = BlockAround(from, to);
  sketchTexture->SetPixels(block, CropColor(block));
  if (eraseProgress() >= eraseCompleteProgress) Complete();
  _prevTouchPos = touch;
}

void SketchBook_K::PaintSoundOn() { controller->PlayEffectByKey("eff_game4_sketch", 1); }

void SketchBook_K::Complete() {
  // Strokes can go on after the goal is reached, and each would come here again.
  if (std::exchange(_isComplete, true)) return;
  if (fadeSuccessImgList.size() >= 2) {
    Tween(fadeSuccessImgList[0]).Fade(1, PICTURE_SWAP_TIME);
    Tween(fadeSuccessImgList[1]).Fade(0, PICTURE_SWAP_TIME);
  }
  if (clearWhenSusscess) SketchClear(clearTime);
  After(this, clearTime, [this] {
    SetTouchEnable(false);
    OnPaintComplete.Raise();
  });
}

// Pixels

void SketchBook_K::Draw(Vec2 sketchLocalPos) {
  // May be negative near an edge. At x 20 with radius 50 it is -30, while the block starts at 0,
  // so the brush is read from column 30.
  const glm::ivec2 corner = glm::ivec2(sketchLocalPos) - brushRadius;
  const PixelRect block = BlockAround(sketchLocalPos, sketchLocalPos);
  const std::vector<Pixel>& brush = brushTexture->Pixels();
  const int width = sketchTexture->Width(), brushWidth = brushTexture->Width();
  for (int y = block.y; y < block.y + block.height; ++y) {
    for (int x = block.x; x < block.x + block.width; ++x) {
      std::uint8_t& alpha = _sketchColor[x + y * width].a;
      // Skipping cleared pixels counts each one only once, though stamps overlap.
      if (alpha == 0 || brush[x - corner.x + (y - corner.y) * brushWidth].a != OPAQUE) continue;
      alpha = 0;
      ++_curErasedPixel;
    }
  }
}

// All of the overlay that the brush can touch on its way from one point to the other. It may be empty.
PixelRect SketchBook_K::BlockAround(Vec2 p1, Vec2 p2) const {
  const glm::ivec2 zero(0), size(sketchTexture->Width(), sketchTexture->Height());
  const glm::ivec2 first = glm::clamp(glm::ivec2(glm::min(p1, p2)) - brushRadius, zero, size);
  // The added 1 makes the end exclusive: x 20 with radius 50 ends at 71. Clamping both ends gives
  // a size of 0 beyond the overlay.
  const glm::ivec2 end = glm::clamp(glm::ivec2(glm::max(p1, p2)) + brushRadius + 1, zero, size);
  return {first.x, first.y, end.x - first.x, end.y - first.y};
}

std::vector<Pixel> SketchBook_K::CropColor(PixelRect block) const {
  std::vector<Pixel> pixels;
  pixels.reserve(static_cast<std::size_t>(block.width) * block.height);
  for (std::ptrdiff_t y = block.y; y < block.y + block.height; ++y) {
    const auto row = _sketchColor.begin() + y * sketchTexture->Width() + block.x;
    pixels.insert(pixels.end(), row, row + block.width);
  }
  return pixels;
}
