#pragma once

#include "engine/prelude.h"

// Dims the screen behind its node's children, and catches the touches that miss them.
class DarkBG final : public Component {
 public:
  void Describe(Fields& fields) override;

  Event<> onClicked;

 private:
  void OnCreate() override;
};
