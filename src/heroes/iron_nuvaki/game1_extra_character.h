#pragma once

#include "engine/prelude.h"

class IronNuvaki_Game1_Obstacle;

// Gumo or Blimo under the falling rocks. He runs to and fro for as long as anything is on its way
// down to him, and cries when it lands. His node also has a SkeletalAnimation and a collider.
class IronNuvaki_Game1_ExtraCharacter final : public Component {
 public:
  enum class EAnimation { Scared = 1, VeryScared, Cry, Happy };

  void Describe(Fields& fields) override;

  void ScaredCallBack();            // one more obstacle is falling
  void ScaredStopActionCallBack();  // and one less
  void CompleteGameCallBack();

 private:
  void OnContactEnter(Collider& other) override;
  Routine CoScaredAction();
  Routine CoObstacleLanded(Ref<IronNuvaki_Game1_Obstacle> obstacle);
  void InitializedTransform();

  bool IsGumo() const { return GetNode().NameContains("Gumo"); }
  Ref<SkeletonAnimation> Figure() const { return GetNode().Get<SkeletonAnimation>(); }

  Vec2 _firstPos{};
  int _currentScaredCnt = 0;
};
