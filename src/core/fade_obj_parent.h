#pragma once

#include "core/util.h"

// Marks the node that holds the hub's blind.
class FadeObjParent final : public Component {
  void OnCreate() override { Util::GetInstance().SetFadeParent(GetNode()); }
};
