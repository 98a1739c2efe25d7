#pragma once

#include "core/layout.h"
#include "engine/prelude.h"

// A band of scenery that keeps up with a map that moves left. Its children repeat every screen's
// width, and cover two.
class Roadside final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("_map", _map);
    fields.Optional("_pace", _pace);
  }

 private:
  void OnLateUpdate() override { GetNode().SetX(std::fmod((_map->X() - DESIGN_CENTER.x) * _pace, DESIGN_SIZE.x)); }

  Ref<Node> _map;   // it starts at the screen's centre
  float _pace = 1;  // less for what is far away
};
