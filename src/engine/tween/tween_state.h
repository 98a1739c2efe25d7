#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween_handle.h"

// What all tweens and sequences share: their settings, and the walk through delay and loops.
class TweenState : public Object, public std::enable_shared_from_this<TweenState> {
 public:
  std::string Path() const override { return owner ? owner->Path() : ""; }
  bool IsAlive() const { return !killed && owner && target; }

  // With delay and loops; infinite when it loops for ever.
  double Length() const;

  // One frame of a tween that is in no sequence.
  void Advance(float seconds);

  // Shows the state `time` seconds after its start, and tells whether that is its end.
  bool Seek(double time);

  // Back to the start, ready to play again with the same values.
  void Rewind();

  // It dies with either. Tweens::Kill finds it by the target; a sequence without one is its own.
  Owner owner;
  Owner target;
  std::string id;
  Callback<> onComplete;
  float duration = 0;
  float delay = 0;
  float timeScale = 1;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  bool relative = false;
  bool bySpeed = false;
  bool paused = false;
  bool backwards = false;
  bool inSequence = false;
  bool killed = false;

 protected:
  // Takes the start values.
  virtual void Begin() {}

  // Shows the state `time` seconds into a loop.
  virtual void Show(double time) = 0;
  virtual void RestartLoop();

  float Progress(double time, Ease unlessSet) const;
  int Loop() const { return _loop; }

  // For a tween whose duration was given as a speed.
  void SetDistance(float distance);

 private:
  void ShowInLoop(double time);

  double _elapsed = 0;
  int _loop = 0;
  bool _begun = false;
  bool _atStart = true;  // it has shown nothing since it was made or rewound
};

// The tweens that play by themselves, oldest first.
namespace ActiveTweens {

const std::vector<std::shared_ptr<TweenState>>& All();
TweenHandle Add(std::shared_ptr<TweenState> tween, Owner target, float duration);
void Update();
void Clear();

}  // namespace ActiveTweens
