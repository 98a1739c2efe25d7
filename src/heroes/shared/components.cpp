#include "heroes/shared/components.h"

#include "engine/scene/component.h"

void RegisterSharedHeroComponents() {
  // One line for each mechanism.
}
