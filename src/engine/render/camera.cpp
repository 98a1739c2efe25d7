/*
 * Maps points between screen and world through the main camera's node, whose transform is read
 * anew on each call.
 */
#include "engine/render/camera.h"

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace {

constexpr Vec2 SCREEN_CENTER{SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2};

Affine Placement() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->GetNode().WorldTransform() : Affine();
}

}  // namespace

void Camera::Describe(Fields& fields) { fields.Optional("background", background); }

Ref<Camera> Camera::Main() {
  static Ref<Camera> found;
  // Searches again only when the kept reference is empty or its node inactive.
  if (!found || !found->GetNode().IsActiveInHierarchy()) found = Scenes::Find<Camera>();
  return found;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) { return Placement() * (screen - SCREEN_CENTER); }

Vec2 Camera::WorldToScreen(Vec2 world) { return View() * world; }

Affine Camera::View() {
  Affine view = Placement().Inverse();
  // Shifted after inverting, so the camera's own position lands on (640, 360).
  view.origin += SCREEN_CENTER;
  return view;
}
