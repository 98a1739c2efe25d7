/*
 * Describes a mask's sprite and layer as optional fields.
 */
#include "engine/render/sprite_mask.h"

#include "engine/scene/fields.h"

void SpriteMask::Describe(Fields& fields) {
  fields.Optional("sprite", sprite);
  fields.Optional("layer", layer);
}
