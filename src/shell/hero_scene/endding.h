#pragma once

#include <vector>

#include "engine/scene/node.h"

// How every hero's scene ends: a few words of thanks, and on to the next hero. After the tenth
// comes the main scene.
class Endding final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Routine CoNarration();
  Routine CoThunderSound();
  Routine WaitForAd();

  std::vector<Ref<Node>> _objectByHeightOfBannerTransforms;  // lifted in Detective Gumo's ending only
};
