/*
 * Passes the toolkit's component classes to RegisterComponents, in groups that follow the
 * directories of their headers. The classes are template arguments, so a new component needs both
 * its include above and its name in a group below.
 */
#include "toolkit/components.h"

#include "toolkit/actions/hint_image_action.h"
#include "toolkit/actions/loop_image_action.h"
#include "toolkit/actions/object_action.h"
#include "toolkit/effects/cloud.h"
#include "toolkit/effects/particles.h"
#include "toolkit/effects/transition_image_action.h"
#include "toolkit/effects/volcano.h"
#include "toolkit/gesture/guide.h"
#include "toolkit/gesture/user_input_gesture_action.h"
#include "toolkit/objects/object_pooling.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/objects/test.h"
#include "toolkit/widgets/colldier_touch_detector.h"
#include "toolkit/widgets/custom_button.h"
#include "toolkit/widgets/dark_bg.h"
#include "toolkit/widgets/game_gauge.h"
#include "toolkit/widgets/loading_sprite_changer.h"
#include "toolkit/widgets/my_progress.h"
#include "toolkit/widgets/scalable_panel.h"
#include "toolkit/widgets/scroll_view_drag_handler.h"

// Nothing is registered until this is called. ActionData and ObjectData are not in the lists
// because they are plain records held by ObjectAction and do not derive from Component.
void RegisterToolkitComponents() {
  RegisterComponents<HintImageAction, LoopImageAction, ObjectAction>();
  RegisterComponents<Cloud, Particles, TransitionImageAction, Volcano>();
  RegisterComponents<Guide, UserInputGestureAction>();
  RegisterComponents<ObjectPooling, SkeletalAnimation, Test>();
  RegisterComponents<ColldierTouchDetector, CustomButton, DarkBG, GameGauge, LoadingSpriteChanger, MyProgress,
                     ScalablePanel, ScrollViewDragHandler>();
}
