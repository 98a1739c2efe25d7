#include "modules/privacy/components.h"

#include "engine/scene/component.h"

void RegisterPrivacyComponents() { RegisterComponents<>(); }
