#include "modules/sound/components.h"

#include "engine/scene/component.h"

void RegisterSoundComponents() { RegisterComponents<>(); }
