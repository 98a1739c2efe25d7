#pragma once

#include <array>

#include "heroes/shared/slot_occupancy.h"
#include "heroes/sherlock_gumo/game3.h"
#include "heroes/sherlock_gumo/steering.h"
#include "toolkit/actions/loop_image_action.h"

// Gumo on the hunt. He walks to the held finger, with Blimo on a spring behind him. A bag that he
// walks into comes to the middle and opens at a tap; with three keys he may enter the cave.
class SherlockGumo_Game3_Actor final : public Component {
 public:
  static constexpr float ACTOR_WALK_SPEED = 250;
  static constexpr int COMPLETE_KEY_COUNT = 3;

  void Describe(Fields& fields) override;

  // One step towards a point. False when he is there already.
  bool CharacterMove(Vec2 touchPos);

  // For each bag's tap.
  void TreasureGetCallBack();

  int KeyCount() const { return _currentKeyCnt; }
  Ref<Node> BagInHand() const { return _isTreasured ? _treasureObj : nullptr; }

 private:
  enum class EAnimation { None, Idle, Walk, Cry, Happy };

  void OnUpdate() override { _steering.Listen(); }
  void OnFixedUpdate() override;
  void OnLateUpdate() override;
  void OnContactEnter(Collider& other) override;

  void CheckFlipX(float touchPosX);
  void ChangeAnimation(EAnimation state);
  void LoopBoth(EAnimation clip);

  Routine CoTreasureScaleUpAction();
  Routine CoTreasureRotateAction();
  Routine CoTreasureGetAction();
  Routine CoGrassSndLoop();
  void EnableGrass() { _grassObj->SetActive(false); }
  Routine CoShowBomb();
  Routine CoShowKey(Ref<Node> key);

  void BounceBags();
  Routine CoGoalScaleAction();
  Routine CoCompleteGame();

  SkeletonAnimation& Figure() const { return *GetNode().Get<SkeletonAnimation>(); }

  SherlockGumo_Steering _steering{{"narr_sherlockgumo_game3_02"}};
  Ref<SkeletonAnimation> _blimoSkeletonAnimation;  // with a TargetJoint
  Ref<SkeletonAnimation> _bombSkeletonAnimation, _successEffect;
  Ref<Particles> _treasureGetParticle, _keyGetParticle;
  Ref<Node> _grassObj;  // the magnifying glass
  Ref<Node> _blackLayer, _keyParentTransform, _treasureParentTransform, _goalTransform;
  Ref<LoopImageAction> _smokeObj, _KeyOpenEffect;
  Ref<Node> _currentGame, _nextGame;

  Ref<Node> _treasureObj;
  bool _isTreasured = false;  // he is busy with that bag
  bool _isComplete = false;
  SlotOccupancy<SherlockGumo_Game3::TREASURE_COUNT> _isGetTreasure;  // the three keys, then the bomb
  EAnimation _currentAnimationState = EAnimation::Idle;
  int _currentKeyCnt = 0;
};
