#include "shell/components.h"

#include "engine/scene/component.h"

void RegisterShellComponents() { RegisterComponents<>(); }
