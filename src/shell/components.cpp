/*
 * Registers the shell's component types, then lets the main scene register its own, so one call
 * covers both.
 */
#include "shell/components.h"

#include "shell/hero_scene/endding.h"
#include "shell/hero_scene/game_manager.h"
#include "shell/hero_scene/openning.h"
#include "shell/intro_video.h"
#include "shell/main_scene/components.h"

void RegisterShellComponents() {
  RegisterComponents<IntroVideo, PopUpPanel, GameManager, Openning, Endding>();
  RegisterMainSceneComponents();
}
