#pragma once

#include "engine/prelude.h"

// A game's gauge: the pictures Images/Common/<_imageName>1 (back), 2 (fill) and 3 (icon).
//
//   GameGauge: {_type: Horizontal, _imageName: 2_h_, _position: [640, 660]}
class GameGauge final : public Component {
 public:
  enum class EType { Horizontal, Vertical };
  enum EGauge { BackGauge, InGauge, Icon, Size };
  using Images = std::array<Ref<Node>, Size>;

  void Describe(Fields& fields) override;
  void CreateGameGauge(EType type, std::string imageName, Vec2 position);

  // Makes the three images and returns the fill, empty, for the game to drive.
  Ref<Image> MakeAndInGaugeImageReturn();

  // These do nothing until the images are made.
  void GaugeisDisable(bool isDisable);
  void GaugeDestroy(bool isFade);  // only hides them
  void Setparent(Ref<Node> parent);

  Ref<Node> GetGaugeIcon() const { return _gauges[Icon]; }
  const Images& GetAllGauge() const { return _gauges; }

 private:
  EType _type = EType::Horizontal;
  std::string _imageName;
  Vec2 _position{};
  bool _isDisable = false;  // the images start hidden
  Images _gauges;
};
