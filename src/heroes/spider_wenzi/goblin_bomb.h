#pragma once

#include "engine/prelude.h"

// One of the goblin's squashy bombs. A web that reaches it before it bursts shrinks it away.
class GreenGoblinBomb final : public Component {
 public:
  void LightFuse();

  // False, and nothing happens, if it has been caught.
  bool Blast();

 private:
  enum class EAnimation { Fall = 1, Fuse, Blast };

  void OnContactEnter(Collider& other) override;

  // It has a collider until it is caught or bursts. False if that has happened already.
  bool Disarm();
};
