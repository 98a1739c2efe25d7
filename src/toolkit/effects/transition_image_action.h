#pragma once

#include "engine/prelude.h"

// Plays one full-screen transition and then removes itself. It stays put on screen when the camera moves.
//
// The Zoom kinds are an iris in the shape of the picture, which covers all that is drawn. They also
// switch off, for good, the interface images under their node, and keep the home popup shut.
class TransitionImageAction final : public Component {
 public:
  // clang-format off
  enum class EType {
    FadeIn, FadeOut, FadeInOut,
    Radial360In, Radial360Out, Radial360InOut,
    HorizontalIn, HorizontalOut, HorizontalInOut,
    ZoomIn, ZoomOut, ZoomInOut,
    BingGleIn, BingGleOut, BingGleInOut,  // only show the picture
  };
  // clang-format on
  enum class EMask { None, VisibleInSide };

  static constexpr int MASK_SORTING_ORDER = 1000;  // of sprites tagged NotMasking
  static constexpr float DEFAULT_TIME = 1;

  // Scene data writes each of these with a leading underscore.
  struct Settings {
    std::string imageName;  // under Images/Common
    EType type = EType::FadeIn;
    Vec2 position{};            // of the picture's centre, under this node
    float time = DEFAULT_TIME;  // of covering, and of uncovering
    float waitTime = 0;         // the hold between the two
    bool colorIsBlack = false;
  };

  void Describe(Fields& fields) override;
  TransitionImageAction& CreateTransitionImage(Settings transition);
  void SetParentTransform(Ref<Node> parent) { _parentTransform = parent; }

  void StartAction();

  // Readies what lies under this node for the iris, or lets it go again.
  void MaskObjSetting(EMask mask);

  // Removes the picture and this component.
  void ObjectDestroy();

  Settings settings;

 private:
  void OnLateUpdate() override { FollowCamera(); }
  void OnDisable() override;
  Routine CoTransitionAction();
  Routine CoSweep(FillMethod method);
  Routine CoIris();
  Routine CoScaleMask(float from, float to, Ease ease);
  void FollowCamera();
  void MakeImage();
  void MakeIris();
  void ReleasePopup();

  Ref<Node> _parentTransform;
  Ref<Node> _transitionObject;
  Ref<Image> _image;
  Ref<Node> _maskObj;
  Vec2 _screenPosition{};
  bool _holdsPopup = false;
};

// The transition between the parts of a scene. The iris closes on `position`, under `holder`, in
// `seconds` and opens in as many again: change things over after `co_await Wait(seconds)`.
void PlayCircleTransition(NodeArg holder, Vec2 position, float seconds = TransitionImageAction::DEFAULT_TIME);
