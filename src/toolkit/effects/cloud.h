#pragma once

#include "engine/prelude.h"

// A cloud that takes one of two shapes and breathes.
class Cloud final : public Component {
 public:
  void Describe(Fields& fields) override;

  std::vector<SpritePtr> cloudList;

 private:
  void OnStart() override;
};
