#include "engine/components.h"

#include "engine/scene/component.h"

void RegisterEngineComponents() { RegisterComponents<>(); }
