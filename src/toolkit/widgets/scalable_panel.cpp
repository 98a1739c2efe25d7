/*
 * Shrinks the panel on a narrow screen and centres it on any.
 */
#include "toolkit/widgets/scalable_panel.h"

#include "core/util.h"

void ScalablePanel::OnCreate() { Fit(Util::GetScreenScale().x); }

void ScalablePanel::Fit(float aspect) {
  const float scale = std::min(aspect, 1.0f);
  const Vec2 margin = Vec2(aspect - scale, 1 - scale) * SCREEN_SIZE * 0.5f;
  // Takes back the offset of the last call, so that repeated fits don't add up.
  GetNode().Translate(margin - _movePos);
  GetNode().SetScale(scale);
  _movePos = margin;
  _rectScale = Vec2(scale);
}
