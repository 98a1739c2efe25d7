#pragma once

#include <vector>

#include "heroes/sherlock_gumo/crocodile.h"
#include "heroes/sherlock_gumo/steering.h"

// Gumo's boat. It makes for the held finger, with the camera in tow, along a river two screens
// long. A crocodile only holds it up for a moment; the landing ends the ride.
class SherlockGumo_Game2_Actor final : public Component {
 public:
  static constexpr float ACTOR_WALK_SPEED = 250;
  static constexpr float FINISH_POS_X = 2149;

  void Describe(Fields& fields) override;

  // One step towards a point of the game panel. False when the boat is there already.
  bool CharacterMove(Vec2 touchPos);

 private:
  enum class EAnimation { None, Idle, Walk, Cry, DownJump, Happy };

  // The camera shows the first screen, follows the boat, or has come to rest on the last screen.
  enum class ELocation { Left, Middle, Right };

  void OnStart() override;
  void OnUpdate() override { _steering.Listen(); }
  void OnFixedUpdate() override;
  void OnLateUpdate() override;
  void OnContactEnter(Collider& other) override;

  void ChangeAnimation(EAnimation state);
  void CheckFlipX(float touchPosX);
  void Glide();
  void MoveCamera();

  Routine CrashCrocodileAction(Ref<SherlockGumo_Crocodile> crocodile);
  void OffCorocoCollider();
  void ResetCorocoCollider();
  Routine CoCompleteGame();

  SherlockGumo_Steering _steering{{"narr_sherlockgumo_game2_02"}};
  Ref<SkeletonAnimation> _figure;  // on a child, with a SkeletalAnimation
  std::vector<Ref<Collider>> crocodileObjects;
  Ref<Node> _miniMap, _mapActorIconTransform;  // in the interface, which goes with the camera
  Ref<Node> _currentGame, _nextGame;
  Ref<SkeletonAnimation> _fullEffect;

  Vec2 _firstActorPos{};  // where the camera began to follow
  EAnimation _currentAnimationState = EAnimation::Idle;
  ELocation _currentLocation = ELocation::Left;
  RoutineHandle _crocodileCrashRoutine;
};
