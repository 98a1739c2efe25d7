/*
 * Lays a picture over the screen, plays one transition with it and then removes both picture and
 * component. CoTransitionAction makes the picture, splits the type into a family and a course, and
 * waits for the sweep or the iris to end. The sweeps change alpha or fill amount; the iris swaps
 * the image for a sprite drawn outside a mask and scales that mask. FollowCamera puts the picture
 * back on its stored screen position on each late update. If the node is switched off midway,
 * OnDisable does the removal that the routine can no longer reach.
 */
#include "toolkit/effects/transition_image_action.h"

#include "core/util.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scenes.h"
#include "toolkit/objects/create_factory.h"

namespace {

// The iris is a cover in front of everything, with a hole in it. What it hides needs no mask mode.
constexpr int IRIS_LAYER = 7;
// Also the mark by which MaskObjSetting knows the cover and passes it over.
constexpr int COVER_ORDER = 30000;

// The kinds come in threes: in, out and in-out.
enum class Family { Fade, Radial, Horizontal, Zoom, BingGle };
enum class Course { In, Out, InOut };
constexpr int COURSES = 3;

// Holds only while EType lists its kinds in the order of Family and Course: HorizontalOut is 7, so
// 7 / 3 = 2 gives Horizontal and 7 % 3 = 1 gives Out.
Family FamilyOf(TransitionImageAction::EType type) { return static_cast<Family>(static_cast<int>(type) / COURSES); }
Course CourseOf(TransitionImageAction::EType type) { return static_cast<Course>(static_cast<int>(type) % COURSES); }

// A holder either moves with the camera or was laid out for a camera at rest.
Vec2 ScreenPositionOf(const Node& picture) {
  const Vec2 centre = SCREEN_SIZE * 0.5f;
  const Vec2 asSeen = Camera::WorldToScreen(picture.WorldPosition());
  const Vec2 asLaidOut = picture.WorldPosition() + centre;
  return glm::distance(asSeen, centre) <= glm::distance(asLaidOut, centre) ? asSeen : asLaidOut;
}

}  // namespace

void TransitionImageAction::Describe(Fields& fields) {
  fields.Required("_imageName", settings.imageName);
  fields.Optional("_type", settings.type);
  fields.Optional("_position", settings.position);
  fields.Optional("_time", settings.time);
  fields.Optional("_waitTime", settings.waitTime);
  fields.Optional("_colorIsBlack", settings.colorIsBlack);
  fields.Operation("StartAction", &TransitionImageAction::StartAction);
}

TransitionImageAction& TransitionImageAction::CreateTransitionImage(Settings transition) {
  settings = std::move(transition);
  return *this;
}

void TransitionImageAction::StartAction() { StartRoutine(CoTransitionAction()); }

void TransitionImageAction::MaskObjSetting(EMask mask) {
  for (const Ref<SpriteRenderer>& sprite : GetNode().GetAllInChildren<SpriteRenderer>()) {
    if (!sprite->GetNode().HasTag(ETag::NotMasking) || sprite->order == COVER_ORDER) continue;
    // Letting go clears the mask mode only; the sorting order set for the iris stays.
    sprite->SetMask(mask == EMask::VisibleInSide ? MaskMode::Outside : MaskMode::None, IRIS_LAYER);
    if (mask == EMask::VisibleInSide) sprite->order = MASK_SORTING_ORDER;
  }
  if (mask == EMask::None) return;
  for (const Ref<Image>& image : GetNode().GetAllInChildren<Image>()) {
    Node& node = image->GetNode();
    // Spares the holder itself, since switching it off would end the routine, and the cover, whose
    // node has both an Image and a SpriteRenderer.
    if (&node != &GetNode() && !node.Get<SpriteRenderer>()) node.SetActive(false);
  }
}

void TransitionImageAction::ObjectDestroy() {
  if (_transitionObject) _transitionObject->Destroy();
  Destroy();
}

void TransitionImageAction::FollowCamera() {
  if (_transitionObject) _transitionObject->SetWorldPosition(Camera::ScreenToWorld(_screenPosition));
}

// A holder that is switched off ends the routine, which must not leave the screen covered.
void TransitionImageAction::OnDisable() {
  // Acts only when the holder is no longer active in the scene; the removal of this component
  // alone, or an unloading scene, is passed over.
  if (!_transitionObject || Scenes::IsUnloading() || GetNode().IsActiveInHierarchy()) return;
  ReleasePopup();
  ObjectDestroy();
}

Routine TransitionImageAction::CoTransitionAction() {
  MakeImage();
  switch (FamilyOf(settings.type)) {
    case Family::Fade:
      co_await CoSweep(FillMethod::None);
      break;
    case Family::Radial:
      co_await CoSweep(FillMethod::Radial360);
      break;
    case Family::Horizontal:
      co_await CoSweep(FillMethod::Horizontal);
      break;
    case Family::Zoom:
      co_await CoIris();
      break;
    case Family::BingGle:
      co_await Wait(settings.time);
      break;
  }
  ObjectDestroy();
}

void TransitionImageAction::MakeImage() {
  _transitionObject =
      CreateFactory::CreateObject(EObjectType::Image, EFolderRootType::Images, EFolderLeafType::Common,
                                  settings.imageName, {.parent = GetNode(), .position = settings.position});
  if (_parentTransform) {
    Log::Info("set parent Transform");
    _transitionObject->SetParent(_parentTransform);
  }
  _screenPosition = ScreenPositionOf(*_transitionObject);
  FollowCamera();
  _image = _transitionObject->Get<Image>();
  _image->SetSize(Util::GetDesignSize());
  if (settings.colorIsBlack) _image->color = BLACK;
}

// Without a fill method it is the alpha that sweeps.
Routine TransitionImageAction::CoSweep(FillMethod method) {
  const auto setCover = [this, method](float amount) {
    if (method == FillMethod::None) {
      _image->color.a = amount;
    } else {
      _image->SetFillAmount(amount);
    }
  };
  const auto sweep = [&](float from, float to) {
    setCover(from);
    Tweens::Value(_image, from, to, settings.time, setCover);
  };

  const Course course = CourseOf(settings.type);
  _image->fillMethod = method;
  if (course != Course::Out) {
    sweep(0, 1);
    const float pause = course == Course::InOut ? settings.waitTime : 0;
    // For an in-out kind with a time of 1 and a waitTime of 0.5, uncovering starts at 1.5 s and
    // ends at 2.5 s.
    co_await Wait(settings.time + pause);
  }
  if (course != Course::In) {
    _image->fillReversed = true;
    sweep(1, 0);
    co_await Wait(settings.time);
  }
}

Routine TransitionImageAction::CoIris() {
  const Course course = CourseOf(settings.type);
  MakeIris();
  if (course != Course::Out) co_await CoScaleMask(1, 0, Ease::OutCubic);
  if (course == Course::InOut) {
    _transitionObject->SetParent(Util::GetInstance().UITransformPanel);
    co_await Wait(settings.waitTime);
  }
  if (course != Course::In) {
    co_await CoScaleMask(0, 1, Ease::InCubic);
    _transitionObject->SetActive(false);  // an open mask would hold the next iris open too
  }
  MaskObjSetting(EMask::None);
  if (course == Course::InOut) ReleasePopup();
  // One more span before the caller removes the picture: a ZoomIn stays closed through it, while
  // the kinds that open have already hidden theirs.
  co_await Wait(settings.time);
}

void TransitionImageAction::MakeIris() {
  // Notes that this instance raised the shared flag, so that ReleasePopup lowers it only if this
  // one did so and has not yet let go.
  _holdsPopup = Util::GetInstance().isCircleZoomInOutStart = true;
  // The sprite added below draws the picture from here on, since it is the sprite that takes the
  // mask.
  _image->SetEnabled(false);
  _transitionObject->SetTag(ETag::NotMasking);

  const Ref<SpriteRenderer> cover = _transitionObject->Add<SpriteRenderer>();
  cover->sprite = _image->sprite;
  cover->color = _image->color;
  cover->order = COVER_ORDER;
  cover->SetMask(MaskMode::Outside, IRIS_LAYER);

  _maskObj = CreateFactory::CreateObject(EObjectType::SpriteMask, EFolderRootType::Images, EFolderLeafType::Common,
                                         settings.imageName, {.parent = _transitionObject});
  _maskObj->Get<SpriteMask>()->layer = IRIS_LAYER;
  // Comes last: without its sprite and its order already in place, the cover would be handled like
  // the other pictures under the holder.
  MaskObjSetting(EMask::VisibleInSide);
}

Routine TransitionImageAction::CoScaleMask(float from, float to, Ease ease) {
  _maskObj->SetScale(from);
  Tween(_maskObj).Scale(to, settings.time).With(ease);
  co_await Wait(settings.time);
  _maskObj->SetScale(to);  // even if a game has killed all tweens meanwhile
}

void TransitionImageAction::ReleasePopup() {
  if (std::exchange(_holdsPopup, false)) Util::GetInstance().isCircleZoomInOutStart = false;
}

void PlayCircleTransition(NodeArg holder, Vec2 position, float seconds) {
  // waitTime stays 0, so with seconds at 1 the hole is shut at 1 s, open again at 2 s, and the
  // component goes at 3 s.
  holder->Add<TransitionImageAction>()
      ->CreateTransitionImage({.imageName = "circle",
                               .type = TransitionImageAction::EType::ZoomInOut,
                               .position = position,
                               .time = seconds})
      .StartAction();
}
