#include "toolkit/components.h"

#include "engine/scene/component.h"

void RegisterToolkitComponents() { RegisterComponents<>(); }
