#pragma once

#include "engine/prelude.h"

// Wenzi at the sea: a tap to her right throws a ball from her node's ObjectPooling to that point.
class IcePrincessWenzi_Game2_Actor final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;
  void Throw();

  Ref<Node> _laiserParentTransform;  // the balls fly under it
};
