#pragma once

#include "engine/prelude.h"

enum class MyProgressType { LEFT, RIGHT, TOP, BOTTOM, NONE };  // the side that a bar grows from

// Turns its node's sprite into a progress bar, by sliding a mask over it.
class MyProgress final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Percentages run from 0 to 100.
  void setType(MyProgressType type, float firstPercentage = 0);
  void progressTo(float percentage, float duration);
  void stopProgress() { _tween.Kill(); }
  float getPercentage() const;

  SpritePtr layerSprite;  // the mask's shape, stretched over the bar; the bar's own unless set

 private:
  void OnCreate() override;
  bool EnsureStencil();
  Vec2 Travel() const;
  Vec2 ClearPosition() const;

  MyProgressType _type = MyProgressType::NONE;
  Rect _bar;
  Ref<Node> _stencil;
  TweenHandle _tween;
};
