#pragma once

#include "core/constants.h"
#include "core/shell_state.h"
#include "engine/scene/scenes.h"

// Loads a hero's scene as if it had been picked on the carousel, after the title picture.
inline void StartHeroScene(EheroType hero) {
  CarouselState::EcurrentHeroType = hero;
  MainSceneState::_firstStarted = true;
  MainSceneState::_touchDragBlock = false;
  Scenes::Load(EnumName(hero));
}
