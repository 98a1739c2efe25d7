/*
 * Registers the core's six component types, and is reached through RegisterGameComponents.
 */
#include "core/components.h"

#include "core/back_key.h"
#include "core/device_info.h"
#include "core/dravo_button.h"
#include "core/fade_obj_parent.h"
#include "core/log_on_screen.h"
#include "core/util.h"

void RegisterCoreComponents() {
  RegisterComponents<BackKey, DeviceInfo, DravoButton, FadeObjParent, LogOnScreen, Util>();
}
