#pragma once

#include "heroes/shared/mini_game.h"
#include "heroes/shared/sketch_book.h"

// The child rubs the colours back into the grey rainbow, and Surri flies along with her brush.
class RainbowSurri_Game4 final : public MiniGame {
 public:
  void Describe(Fields& fields) override;

  // Bind this to the sketch book's OnPaintComplete.
  void CompletePaint();

 private:
  enum class ESurriAnimation { Idle = 1, Paint, Happy };

  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  Routine CoGameComplete();
  void FollowFinger();
  void SendSurriHome(ESurriAnimation animation);

  Ref<SkeletonAnimation> _surriSkeletonAnimation, _blimoSkeletonAnimation, _nuvakiSkeletonAnimation;
  Ref<SkeletonAnimation> _fullParticle;
  Ref<SketchBook_K> sketchbook;
  Vec2 _surriAddPos{90, 90};  // from the finger
  Vec2 _surriStartPos{1087, 158};
};
