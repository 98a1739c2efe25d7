#pragma once

#include "core/constants.h"
#include "engine/prelude.h"

// Describes the object that an ObjectAction makes when it is given no target.
struct ObjectData {
  void Describe(Fields& fields) {
    fields.Required("_objectType", _objectType);
    fields.Required("_imageName", _imageName);
    fields.Optional("_position", _position);
    fields.Optional("_scale", _scale);
  }

  EObjectType _objectType = EObjectType::Sprite;
  std::string _imageName;  // under Images/Character
  Vec2 _position{};
  float _scale = 1;  // kept with the record; ObjectAction does not apply it
};
