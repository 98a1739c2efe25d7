/*
 * Clips the bar's sprite to a mask and slides that mask, so that only the part under it shows.
 * setType and progressTo share one path: the first call makes the mask, and each call then places
 * or tweens it. The percentage is not stored but read back from where the mask stands, so during a
 * tween it gives the value on the way.
 */
#include "toolkit/widgets/my_progress.h"

#include "engine/render/sprite_mask.h"

namespace {

constexpr int STENCIL_LAYER = 6;
constexpr float FULL = 100;

}  // namespace

void MyProgress::Describe(Fields& fields) {
  fields.Optional("layerSprite", layerSprite);
  fields.Optional("_type", _type);
}

void MyProgress::OnCreate() {
  // An earlier setType has already made the mask, and its percentage must not be reset to 0.
  if (!_stencil) setType(_type);
}

void MyProgress::setType(MyProgressType type, float firstPercentage) {
  _type = type;
  progressTo(firstPercentage, 0);
}

void MyProgress::progressTo(float percentage, float duration) {
  if (!EnsureStencil()) return;
  stopProgress();
  // A LEFT bar 200 wide and centred on 0 has its mask at x -200 for 0 percent, -150 for 25 and 0
  // for 100.
  const Vec2 to = _type == MyProgressType::NONE ? Vec2() : ClearPosition() + Travel() * (percentage / FULL);
  if (duration > 0) {
    _tween = Tween(_stencil).Move(to, duration);
  } else {
    _stencil->SetPosition(to);
  }
}

float MyProgress::getPercentage() const {
  if (!_stencil || _type == MyProgressType::NONE) return 0;
  return glm::distance(_stencil->Position(), ClearPosition()) / glm::length(Travel()) * FULL;
}

bool MyProgress::EnsureStencil() {
  if (_stencil) return true;
  const Ref<SpriteRenderer> bar = GetNode().Get<SpriteRenderer>();
  if (!bar || !bar->sprite) {
    GetNode().Destroy();
    return false;
  }
  bar->SetMask(MaskMode::Inside, STENCIL_LAYER);
  _bar = bar->Bounds();

  _stencil = GetNode().Find("stencil");  // a copy of a bar brings one along
  if (!_stencil) {
    _stencil = Node::Create("stencil", GetNode());
    const Ref<SpriteMask> mask = _stencil->Add<SpriteMask>();
    mask->sprite = layerSprite ? layerSprite : bar->sprite;
    mask->layer = STENCIL_LAYER;
    _stencil->SetScale(_bar.Size() / mask->sprite->Size());
  }
  _stencil->SetPosition(ClearPosition());
  return true;
}

// The mask's way from 0 to 100.
Vec2 MyProgress::Travel() const {
  constexpr Vec2 DIRECTIONS[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 0}};
  return DIRECTIONS[static_cast<int>(_type)] * _bar.Size();
}

Vec2 MyProgress::ClearPosition() const { return _bar.Center() - Travel(); }
