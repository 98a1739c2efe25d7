/*
 * Describes the canvas's sorting order as an optional field.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/fields.h"

void Canvas::Describe(Fields& fields) { fields.Optional("order", order); }
