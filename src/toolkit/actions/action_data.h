#pragma once

#include "engine/prelude.h"

// One movement, as a record. All who list the same stored record share it.
struct ActionData {
  enum class EType { Jump, Move, Rotate, Scale };
  enum class EAdverb { Default, Shake, Punch };

  void Describe(Fields& fields);

  // Starts the movement. A jump cannot shake or punch: the handle is then empty.
  TweenHandle Play(Node& target, bool isRelative) const;

  EType _type = EType::Jump;
  EAdverb _adverb = EAdverb::Default;
  float _time = 0;
  float _actionWaitTime = 0;  // when it starts within a timeline
  int _loopCount = 1;         // or FOREVER
  LoopType _loopType = LoopType::Restart;
  Ease _ease = Ease::Unset;

  // The end of a plain movement, or the offset of a punch
  Vec2 _movePosition{};
  float _rotateAngle = 0;
  Vec2 _changeScale{};

  float _jumpheight = 0;
  int _jumpCount = 1;
  RotateMode _rotateMode = RotateMode::Fast;

  int _vibrato = Shake().vibrato;
  float _strength = 0;
  float _shakeRandom = Shake().randomness;
  float _elastic = Punch().elasticity;
};
