#pragma once

#include "engine/prelude.h"

// The occupant of one hole in ThorTavo_Game2. Its children are the characters that it can be, the
// friends first. It draws one, pops up, and leaves, struck or not. One that is made during the
// finale is a scared monster and waits for the game to move it.
//
// Its parent is the hole, whose SpriteMask is all that is above the ground.
class ThorTavo_HoleMonster final : public Component {
 public:
  static constexpr float COMPLETE_HIT_COUNT = 26;

  // Jumps to so much higher. The result is the wait for its landing.
  Wait Hop(float height);

  // Changes to the dizzy picture.
  void LookStruck();

 private:
  enum EImage { idle, hit, collider, scared };  // a character's children

  // A peep and then a jump, only a peep, or only a jump.
  enum class EState { YariGariAndUp, YariGariAndDown, JumpUp, Size };

  void OnStart() override;
  void OnUpdate() override;
  void OnContactEnter(Collider& other) override;

  int DrawCharacter() const;
  void ShowImage(EImage shown);
  bool IsMonster() const;

  Routine CoMonsterMoveAction();
  Routine CoPeep();
  Routine CoJumpOut(float height);
  Routine CoMonsterDeadAction();
  Routine CoFinalStepInitailize();
  void Leave();

  int _selectedCharacterNum = -1;
  Ref<Node> _monster;   // the character shown, even if it is a friend
  Ref<Node> _collider;  // none in the finale
  bool _isFinalStep = false;
};
