#pragma once

#include "engine/prelude.h"

// The glass that Surri stands behind. The first three of Tavo's shots that get past the hero crack
// it. Its first children are its looks, from whole to cracked three times.
class IronNuvaki_Game3_Window final : public Component {
 public:
  static constexpr int WINDOW_MAX_COUNT = 3;

  void Describe(Fields& fields) override { fields.Required("_surriSkeletonAnimation", _surriSkeletonAnimation); }

  int Cracks() const { return _currentWindowNum; }

 private:
  void OnContactEnter(Collider& other) override;
  Routine CoWindowEffect();

  Ref<SkeletonAnimation> _surriSkeletonAnimation;
  int _currentWindowNum = 0;
};
