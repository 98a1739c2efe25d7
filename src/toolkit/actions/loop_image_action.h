#pragma once

#include "engine/prelude.h"

// Flips through pictures, or scrolls a strip of them, without end.
//
// A strip moves one picture's length d in each step, and its leading picture then goes to the back.
// Lay it out, leader first, so that the leader's centre ends the first step d/2 beyond the line
// `_addChangedYPos` (0 unless set): a leftward or downward strip begins at +d/2, the others at -d/2.
class LoopImageAction final : public Component {
 public:
  enum class EType { Default, LeftToRightMove, RightToLeftMove, UpToDownMove, DownToUpMove };
  static constexpr float DEFAULT_TIME = 1;

  void Describe(Fields& fields) override;

  // `position` and `sortingOrder` are for pictures made from names, which lie under Images/Common.
  void CreateLoopImage(EType type, float loopTime, std::vector<Ref<Node>> loopImages, Vec2 position = {},
                       int sortingOrder = 1);
  void CreateLoopImage(EType type, float loopTime, std::vector<std::string> imageNames, Vec2 position,
                       int sortingOrder = 1);

  void StartAction();
  void LoopStop();  // a strip finishes its step
  void LoopPause();
  void LoopReStart();  // resumes

  // Sets a strip's speed factor. The running step eases to it over `duration`, if gradual.
  void SetLoopSpeed(float timeScale, bool isGradual = true, float duration = 1);
  void SetAddChangedYPos(float addYPos) { _addChangedYPos = addYPos; }

  int CurrentImageIndex() const;  // the picture shown, or the leader
  float LoopTime() const { return _loopTime; }
  void SetLoopTime(float seconds) { _loopTime = seconds; }
  const std::vector<Ref<Node>>& LoopImages() const { return _loopImages; }
  const std::vector<std::string>& ImageNames() const { return _imageNames; }
  Vec2 Position() const { return _position; }
  int SortingOrder() const { return _sortingOrder; }

 private:
  Routine CoLoopImageAction();
  Routine CoFlip();
  Routine CoScroll();
  void MakeNamedImages();
  Node& CurrentImage() const { return *_loopImages.at(CurrentImageIndex()); }
  float MoveDistance() const;
  Vec2 LeaderToThreshold() const;
  bool IsLeaderOnThreshold() const;
  bool IsStepRunning() const;
  void StartStep();
  void SendLeaderBack();

  EType _type = EType::Default;
  float _loopTime = DEFAULT_TIME;
  std::vector<Ref<Node>> _loopImages;
  std::vector<std::string> _imageNames;
  Vec2 _position{};
  int _sortingOrder = 1;
  float _loopTimeScale = 1;
  float _addChangedYPos = 0;

  int _changedValue = 0;
  std::vector<TweenHandle> _currentTween;
  TweenHandle _speedChange;
};
