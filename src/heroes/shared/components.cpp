#include "heroes/shared/components.h"

#include "engine/scene/component.h"

void RegisterSharedHeroComponents() { RegisterComponents<>(); }
