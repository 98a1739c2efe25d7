#pragma once

#include "engine/prelude.h"
#include "modules/sound/sound_controller.h"

// Robo Nuvaki among the falling rocks: he fires at each touch in the sky. His node has the pool of
// shots. A shot's collider covers its whole way at once, while its child, the picture, flies.
class IronNuvaki_Game1_Actor final : public Component {
 public:
  enum class EAnimation { Fly = 1, Idle, LeftAttack, RightAttack, Happy };

  static constexpr float SKY_BOTTOM = 300;  // a touch must be above this

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Shoot(Vec2 target);

  Ref<Node> _laiserParentTransform;
  Ref<SoundController> _soundController;
  Vec2 _leftLaiserCreatePos{623, 150};
  Vec2 _rightLaiserCreatePos{663, 150};
};
