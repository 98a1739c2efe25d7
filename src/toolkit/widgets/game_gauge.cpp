/*
 * Builds a gauge from numbered pictures laid at one position, and hides, fades or moves them as a
 * group. CreateGameGauge only stores settings, so they count only if set before
 * MakeAndInGaugeImageReturn, which makes the nodes and returns the fill image for the caller to
 * drive. The group methods skip empty slots, so they can run before the pictures exist.
 */
#include "toolkit/widgets/game_gauge.h"

#include "toolkit/objects/create_factory.h"

namespace {

constexpr float FADE_TIME = 0.5f;

Vec2 SizeOf(const Ref<Node>& image) { return image->Get<Image>()->Size(); }

}  // namespace

void GameGauge::Describe(Fields& fields) {
  fields.Optional("_type", _type);
  fields.Optional("_imageName", _imageName);
  fields.Optional("_position", _position);
  fields.Optional("_isDisable", _isDisable);
  fields.Operation("GaugeisDisable", &GameGauge::GaugeisDisable);
  fields.Operation("GaugeDestroy", &GameGauge::GaugeDestroy);
}

void GameGauge::CreateGameGauge(EType type, std::string imageName, Vec2 position) {
  _type = type;
  _imageName = std::move(imageName);
  _position = position;
}

Ref<Image> GameGauge::MakeAndInGaugeImageReturn() {
  for (int index = 0; index < Size; ++index) {
    // Picture names count from 1 and slots from 0, so with the name bar, slot 0 loads bar1.
    _gauges[index] = CreateFactory::CreateObject(EObjectType::Image, EFolderRootType::Images, EFolderLeafType::Common,
                                                 _imageName + std::to_string(index + 1),
                                                 {.parent = GetNode(), .position = _position});
    if (!_gauges[index]->Get<Image>()->sprite) Log::Info("null game Object");
  }

  const Ref<Image> fill = _gauges[InGauge]->Get<Image>();
  const Vec2 back = SizeOf(_gauges[BackGauge]);
  if (_type == EType::Vertical) {
    _gauges[Icon]->Translate({0, back.y / 2});
    fill->fillMethod = FillMethod::Vertical;
  } else {
    // The icon moves left by half the back and a quarter of itself: widths of 400 and 80 give -200
    // - 20 = -220.
    _gauges[Icon]->Translate({-back.x / 2 - SizeOf(_gauges[Icon]).x / 4, 0});
    fill->fillMethod = FillMethod::Horizontal;
  }
  fill->SetFillAmount(0);
  GaugeisDisable(_isDisable);
  return fill;
}

void GameGauge::GaugeisDisable(bool isDisable) {
  for (const Ref<Node>& image : _gauges) {
    if (image) image->SetActive(!isDisable);
  }
}

void GameGauge::GaugeDestroy(bool isFade) {
  // Without a fade the pictures are switched off at once; with one they stay active and end
  // transparent.
  if (!isFade) return GaugeisDisable(true);
  for (const Ref<Node>& image : _gauges) {
    if (image) Tween(image).Fade(0, FADE_TIME);
  }
}

void GameGauge::Setparent(Ref<Node> parent) {
  for (const Ref<Node>& image : _gauges) {
    if (image) image->SetParent(parent);
  }
}
