// The potion's last step: the spoon follows the finger, and what is in the pot turns and blends.

#include "core/touch.h"
#include "heroes/rainbow_surri/game3.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

constexpr float GAUGE_SCALE = 0.9f;
constexpr Vec2 GAUGE_SHIFT{0, -50};
constexpr Vec2 GAUGE_ICON_POSITION{1175, 127};

constexpr float SPOON_HOP = 50;
constexpr float SPOON_HOP_TIME = 1.5f;

// A picture needs 1 / 0.004 = 250 stirs to appear or vanish. The first colour layer gets 0.33 *
// 700 = 231 of them, so it comes up to about 0.92 if it starts clear.
constexpr float BLEND_PER_STIR = 0.004f;
constexpr std::array COLOUR_LAYER_ENDS{0.33f, 0.667f};  // as fills of the gauge

void AddAlpha(Ref<Node> picture, float amount) {
  Color& color = picture->Get<SpriteRenderer>()->color;
  // The tint is replaced by white and only the alpha is carried over, kept between 0 and 1.
  color = WHITE.WithAlpha(std::clamp(color.a + amount, 0.0f, 1.0f));
}

}  // namespace

void RainbowSurri_Game3::MakeGauge() {
  GameGauge& gauge = *GetNode().Get<GameGauge>();
  _gaugeBar = gauge.MakeAndInGaugeImageReturn();
  for (const Ref<Node>& image : gauge.GetAllGauge()) {
    image->SetScale(GAUGE_SCALE);
    image->Translate(GAUGE_SHIFT);
  }
  gauge.GetGaugeIcon()->SetPosition(GAUGE_ICON_POSITION);
}

Routine RainbowSurri_Game3::CoMaterialPunchScaleAction(Ref<Node> paint) {
  for (;;) {
    // A shake lasts 1.5 seconds but a new one comes every 0.5, so the old one is ended first and
    // they never pile up.
    Tweens::Kill(paint);
    Tween(paint).ShakeScale({.strength = Vec2(0.075f), .vibrato = 2}, 1.5f);
    co_await Wait(0.5f);
  }
}

Routine RainbowSurri_Game3::CoSpoonJumpAction() {
  for (;;) {
    // The target is the spoon's own position, so it hops on the spot.
    Tween(_spoonParentTransform).Jump(_spoonParentTransform->Position(), SPOON_HOP, 1, SPOON_HOP_TIME);
    co_await Wait(SPOON_HOP_TIME);
  }
}

void RainbowSurri_Game3::Stir() {
  // Handled before the check for a held finger, which would otherwise return first and leave the
  // spoon on screen.
  if (Input::PointerWentUp()) {
    LiftSpoon();
    _spoonParentTransform->SetActive(false);
  }
  if (!FingerIsHeld()) return;
  if (FingerWentDown()) {
    MaterialShakeAction();
    _spoonParentTransform->SetActive(true);
  }

  // The idle hop would pull against the finger, so both its routine and the tween already running
  // have to end.
  StopRoutine(&RainbowSurri_Game3::CoSpoonJumpAction);
  Tweens::Kill(_spoonParentTransform);
  _spoonParentTransform->SetPosition(TouchPoint() + _addSpoonPos);
  if (!Physics::OverlapPoint(Util::GetTouchPosition())) return LiftSpoon();

  const Ref<Node> bowl = _spoonParentTransform->Child(0);
  // The dipping part is still visible only on the frame in which the spoon enters, so the contents
  // shake once for each entry.
  if (bowl->IsActive()) MaterialShakeAction();
  bowl->SetActive(false);
  MixBowl(POT_CENTER);
  if (_stirCount < STIRS_TO_FINISH) return;
  // Keeps OnUpdate from calling Stir again, which would start the ending a second time.
  LockTouch();
  StartRoutine(&RainbowSurri_Game3::CoChangeBottleAction);
}

void RainbowSurri_Game3::LiftSpoon() {
  _spoonParentTransform->Child(0)->SetActive(true);
  // The next stroke goes on from this angle; without it the contents would jump when the finger
  // comes back.
  _angle = _materialSourcesParentTransform->Rotation();
  _firstAngle.reset();
}

void RainbowSurri_Game3::MixBowl(Vec2 PotPos) {
  const Vec2 touch = TouchPoint(), arm = touch - PotPos;
  const float fingerAngle = std::atan2(arm.y, arm.x) * DEGREES_PER_RADIAN;
  if (!_firstAngle) _firstAngle = fingerAngle;
  // Turns by how far the finger has moved around the centre: contents at 30 degrees, with a finger
  // that went from 90 to 120, turn to 60.
  Tween(_materialSourcesParentTransform).Rotate(_angle + fingerAngle - *_firstAngle, 0.2f);

  if (!_beginTouchPos) _beginTouchPos = touch;
  // Only sideways movement counts, measured from the last stir and not from the last frame, so
  // slow moves add up.
  if (std::abs(_beginTouchPos->x - touch.x) <= CHANGEPOSCHECK) return;
  BlendContents();
  PlayEffect("eff_game3_mix", 1);
  _gaugeBar->SetFillAmount(static_cast<float>(++_stirCount) / STIRS_TO_FINISH);
  _beginTouchPos = touch;
}

// What floats in the pot dissolves, and the potion's three colour layers come up one after another.
void RainbowSurri_Game3::BlendContents() {
  // Picks the layer from the fill: 0.2 gives 0, 0.33 and 0.5 give 1, 0.8 gives 2.
  const auto layer = std::ranges::upper_bound(COLOUR_LAYER_ENDS, _gaugeBar->FillAmount()) - COLOUR_LAYER_ENDS.begin();
  for (const Ref<Node>& content : _materialSourcesParentTransform->Children()) {
    // The longer name must be tested first, since it contains the shorter one. Other WaterStep
    // nodes keep their alpha.
    if (content->NameContains("WaterStepInMaterial")) {
      AddAlpha(content->Child(static_cast<int>(layer)), BLEND_PER_STIR);
    } else if (!content->NameContains("WaterStep")) {
      AddAlpha(content, -BLEND_PER_STIR);
    }
  }
}
