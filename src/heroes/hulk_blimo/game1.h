#pragma once

#include "heroes/shared/mini_game.h"
#include "toolkit/objects/object_pooling.h"

// Gumo and Nuvaki pump up balloons, two at a time, and send them sailing across the fairground.
// Each one that the child pops makes Blimo stronger and the machine faster, until he grows huge.
class HulkBlimo_Game1 final : public MiniGame {
 public:
  static constexpr int COMPLETE_BALLOON_COUNT = 20;

  void Describe(Fields& fields) override;

  float Progress() const { return _currentFillAmount; }

 private:
  enum EBalloonFirstLocation { Left, Right, Size };
  using Pair = std::array<Ref<Node>, Size>;

  void OnStart() override;
  void OnUpdate() override;
  Routine CoNextStep();
  Routine CoStartNarration();

  Routine CoMakeBalloon();
  Ref<Node> MakeBalloon(EBalloonFirstLocation location);
  static void BalloonChangeScale(const Pair& pair);
  void BalloonMoveAction(Ref<Node> balloon, EBalloonFirstLocation location);
  void BalloonObjPool(Ref<Node> balloon);

  void BalloonTapComplete(Ref<Node> balloon);
  void SoundThePop();
  static Routine CoPangBalloon(Ref<Node> balloon);
  Routine CoCompleteGame();

  Ref<SkeletonAnimation> _blimoSkeletonAnimation, _gumoSkeletonAnimation, _nuvakiSkeletonAnimation;
  Ref<SkeletonAnimation> _balloonMachine;
  Ref<ObjectPooling> _balloonPooling;  // its node holds the balloons, and nothing else
  Ref<Particles> _successParticle;

  Ref<Image> _gaugeBar;
  float _currentFillAmount = 0;
  int _sndSuccessEmoCnt = -1;         // pops, counted from 0
  bool _sndSuccessEmoSwitch = false;  // Nuvaki cheers next
};
