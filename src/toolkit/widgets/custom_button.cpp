/*
 * Turns pointer callbacks into a sound, a scale change and a click event, all behind one check of
 * the shared switch and the fade flag. A press shrinks the node, a release restores it, and a
 * click raises the event and then shrinks the node again to spring back to full size.
 */
#include "toolkit/widgets/custom_button.h"

#include "core/util.h"
#include "modules/sound/sound_manager.h"

namespace {

constexpr float PRESSED_SCALE = 0.9f;
constexpr float SPRING_BACK_TIME = 0.3f;

bool ButtonsReact() { return CustomButton::isEnable && !Util::GetInstance().isFading; }

}  // namespace

void CustomButton::Describe(Fields& fields) {
  fields.Optional("onRectInTouchClick", onRectInTouchClick);
  fields.Optional("isNoScaleChange", isNoScaleChange);
  fields.Optional("isNoSmoothAnimation", isNoSmoothAnimation);
  fields.Optional("isWithSound", isWithSound);
}

void CustomButton::OnCreate() {
  if (const Ref<Widget> element = GetNode().Get<Widget>()) element->catchesTouches = true;
}

void CustomButton::OnPointerDown() {
  if (!ButtonsReact()) return;
  if (isWithSound) SoundManager::Instance().PlayEffectByKey("eff_btn");
  if (isNoScaleChange) return;
  // A spring still running from the last click would overwrite the pressed scale.
  Tweens::Kill(GetNode());
  GetNode().SetScale(PRESSED_SCALE);
}

// Not every release over the button is a click, so each one undoes the press; a click then springs from it.
void CustomButton::OnPointerUp() {
  if (ButtonsReact() && !isNoScaleChange) GetNode().SetScale(1);
}

void CustomButton::OnPointerClick() {
  if (!ButtonsReact()) return;
  onRectInTouchClick.Raise();
  if (isNoScaleChange || isNoSmoothAnimation) return;
  GetNode().SetScale(PRESSED_SCALE);
  Tween(this).Scale(1, SPRING_BACK_TIME).With(Ease::OutBack);
}
