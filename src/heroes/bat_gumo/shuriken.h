#pragma once

#include "engine/prelude.h"

// A soft toy star. It flies to where the child touched, bounces off that spot or whatever it meets
// first, and is gone.
class Shuriken final : public Component {
 private:
  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void BoundAction();
};
