#pragma once

#include "core/util.h"
#include "engine/scene/fields.h"

// Keeps an action on the hub's list of back-key registrations while it is switched on.
class BackKey final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("action", action); }

  Event<> action;

 private:
  void OnEnable() override {
    Util::GetInstance().AddBackKeyFunction(GetNode(), {this, [this] { action.Raise(); }});
  }
  void OnDisable() override { Util::GetInstance().RemoveBackKey(GetNode()); }
};
