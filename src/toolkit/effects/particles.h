#pragma once

#include "engine/prelude.h"

// Scatters a handful of copies of one picture each time it is started. They remove themselves.
// Ready-made emitters lie under Templates/Effect.
class Particles final : public Component {
 public:
  enum class EType {
    SlowlyDown,   // tumble down, one after another
    Twinkle,      // flash twice, here and there
    BlingBling,   // glow once, here and there
    Animation,    // one picture runs through the frames <imageName>0, 1, 2 ...
    YoYo,         // a fan of five that flies out and back
    Spread,       // a fan of five that flies out and shrinks
    ShakeBounce,  // bounce about and shrink
    ShakeScale,   // throb, here and there
  };

  static constexpr int YOYO_FIXED_COUNT = 5;
  static constexpr float DEFAULT_MOVE_DISTANCE = 30;
  static constexpr float DEFAULT_SCALE = 1;
  static constexpr int DEFAULT_COUNT = 5;
  static constexpr float DEFAULT_FADE_TIME = 1;

  // Scene data writes each of these with a leading underscore.
  struct Settings {
    EType type = EType::SlowlyDown;
    std::string imageName;  // under Images/Effect; the first run fixes the picture
    float moveDistance = DEFAULT_MOVE_DISTANCE;
    float scale = DEFAULT_SCALE;
    int count = DEFAULT_COUNT;
    float fadeTime = DEFAULT_FADE_TIME;
    bool isRandom = false;  // YoYo and Spread shake in place instead of fanning out
  };

  void Describe(Fields& fields) override;
  Particles& CreateParticle(Settings particle);

  // `touchPos` is in the space of this node, or of the parent transform when one is set.
  void StartAction(Vec2 touchPos);

  // The same, wherever `node` is now.
  void StartActionAt(NodeArg node);

  void SetAnimationDelayTime(float delayTime) { _animationDelayTime = delayTime; }
  void SetAddZOrder(int order) { _sortingOrder += order; }
  void SetParentTransform(Ref<Node> parent) { _parentTransform = parent; }
  const std::string& ImageName() const { return settings.imageName; }
  void SetImageName(std::string name) { settings.imageName = std::move(name); }

  Settings settings;

 private:
  void OnDisable() override;
  Routine CoPlayEffect(Vec2 touchPos);
  Routine CoPlayFrames();
  void PlaceTemplate(Vec2 touchPos);
  Node& ParticleParent() const { return _parentTransform ? *_parentTransform : GetNode(); }

  int _sortingOrder = 100;
  float _animationDelayTime = 0.1f;
  Ref<Node> _parentTransform;
  Ref<SpriteRenderer> _templateObject;
};
