#pragma once

#include <array>
#include <vector>

#include "engine/prelude.h"
#include "toolkit/actions/loop_image_action.h"

// The sky that Super Nuvaki climbs through: three floors, each a loop of three pictures, and one
// last picture above them. The pictures are the children of `_backGround`, from the bottom up.
class SuperNuvaki_Sky {
 public:
  void Describe(Fields& fields);

  // The village sinks out of sight, and the first floor begins to pass.
  void TakeOff();

  // Holds the whole sky still, a climb included, which then ends that much later.
  void Pause();
  void Resume();

  // One climb at a time: each waits for the one before it.
  Routine CoClimbToNextFloor();

  // Ends as the last picture begins to come down, which takes TOP_CLIMB_TIME.
  Routine CoBeginClimbToTop();
  static constexpr float TOP_CLIMB_TIME = 2.5f;

  int FloorsLeftBehind() const { return _gameStep; }

 private:
  void StartScrolling();
  Routine CoLeaveFloor();
  void SlideDown(float seconds);
  bool IsSliding() const;

  Ref<Node> _village, _backGround;
  std::array<std::vector<Ref<Node>>, 3> _floors;

  int _gameStep = 0;
  bool _isClimbing = false;
  Ref<LoopImageAction> _backGroundLoopImageAction;
  std::vector<TweenHandle> _floorTweens;  // the pictures' moves in the present climb
};
