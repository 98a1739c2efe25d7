#pragma once

#include "engine/prelude.h"

// A volcano that heaves. Its second child is the smoke, which it puffs out.
class Volcano final : public Component {
 private:
  void OnStart() override;
};
