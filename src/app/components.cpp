/*
 * Names the component types of the sound, core, toolkit, privacy and shell modules to scene data,
 * then those the heroes share and those of the ten heroes. The constructor of Game calls it before
 * anything else, so the types are known when the first scene loads. A new module or hero needs its
 * own call here.
 */
#include "app/components.h"

#include "core/components.h"
#include "heroes/bat_gumo/components.h"
#include "heroes/captain_surri/components.h"
#include "heroes/hulk_blimo/components.h"
#include "heroes/ice_princess_wenzi/components.h"
#include "heroes/iron_nuvaki/components.h"
#include "heroes/rainbow_surri/components.h"
#include "heroes/shared/components.h"
#include "heroes/sherlock_gumo/components.h"
#include "heroes/spider_wenzi/components.h"
#include "heroes/super_nuvaki/components.h"
#include "heroes/thor_tavo/components.h"
#include "modules/privacy/components.h"
#include "modules/sound/components.h"
#include "shell/components.h"
#include "toolkit/components.h"

void RegisterGameComponents() {
  RegisterSoundComponents();
  RegisterCoreComponents();
  RegisterToolkitComponents();
  RegisterPrivacyComponents();
  RegisterShellComponents();
  RegisterSharedHeroComponents();

  RegisterSuperNuvaki();
  RegisterHulkBlimo();
  RegisterSpiderWenzi();
  RegisterThorTavo();
  RegisterCaptainSurri();
  RegisterRainbowSurri();
  RegisterSherlockGumo();
  RegisterBatGumo();
  RegisterIronNuvaki();
  RegisterIcePrincessWenzi();
}
