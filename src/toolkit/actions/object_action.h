#pragma once

#include "toolkit/actions/action_data.h"
#include "toolkit/actions/object_data.h"

// Plays movement records on `_targetObject`, else on an object made from `_objectData`, else on its own node.
//
//   ObjectAction:
//     _actionData: [DataAssets/Game/SunDrift, {_type: Scale, _changeScale: 1.2, _time: 0.5, _actionWaitTime: 1}]
class ObjectAction final : public Component {
 public:
  using Records = std::vector<std::shared_ptr<ActionData>>;
  static constexpr int MULTI_ACTION = -1;

  void Describe(Fields& fields) override;

  // With `isEnable`, the first record to finish stops the rest and switches the target off.
  void CreateObjectAction(std::shared_ptr<ObjectData> objectData, Records actionData, bool isEnable = false);
  void CreateObjectAction(Ref<Node> targetObject, Records actionData, bool isEnable = false);

  // Plays one record at once, or all of them in one timeline. Earlier starts play on.
  void StartAction(int selectNum = MULTI_ACTION, bool isRelative = false);

  // These reach only the latest start.
  void KillTween();
  void PauseTween();
  void RestartTween();  // resumes

  // Changes the record itself, for all who share it.
  void SetPosition(Vec2 position, int actionIndex = 0) { _actionData.at(actionIndex)->_movePosition = position; }

  float GetActionTotalTime() const { return _totalTime; }  // of every record started so far
  int GetActionDataLength() const { return static_cast<int>(_actionData.size()); }
  const Records& GetActionData() const { return _actionData; }
  std::shared_ptr<ObjectData> GetObjectData() const { return _objectData; }
  Ref<Node> TargetObject() const { return _targetObject; }

 private:
  Routine CoAction(int selectNum, bool isRelative);
  Ref<Node> DefaultTarget();
  TweenHandle JudgeAndExecute(const ActionData& record, bool isRelative);

  std::shared_ptr<ObjectData> _objectData;
  Ref<Node> _targetObject;
  Records _actionData;
  bool _isEnable = false;

  TweenHandle _playing;  // the lone tween or the timeline
  float _totalTime = 0;
};
