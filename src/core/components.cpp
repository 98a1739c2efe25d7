#include "core/components.h"

#include "engine/scene/component.h"

void RegisterCoreComponents() { RegisterComponents<>(); }
