/*
 * Passes the engine's own component types to `RegisterComponents`, in groups that follow the
 * engine's folders: audio, skeleton, tween, physics, render and ui. The Engine constructor calls
 * it before it makes the World. A new engine component needs a place in one of these lists to be
 * registered here.
 */
#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/tween/path_tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

void RegisterEngineComponents() {
  RegisterComponents<AudioSource>();
  RegisterComponents<BoneFollower, SkeletonAnimation>();
  RegisterComponents<PathTween>();
  RegisterComponents<BoxCollider, CircleCollider, HingeJoint, PolygonCollider, Rigidbody, TargetJoint>();

  RegisterComponents<Camera, SpriteMask, SpriteRenderer>();
  RegisterComponents<Button, Canvas, Image, ScrollView, Slider, Text, Toggle>();
}
