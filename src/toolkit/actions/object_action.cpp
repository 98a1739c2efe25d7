/*
 * Each start runs a routine of its own, which waits until there are records, settles the target
 * and then plays one record or a timeline of all. _playing is overwritten by each start, which is
 * why the tween controls reach just the latest.
 */
#include "toolkit/actions/object_action.h"

#include "toolkit/objects/create_factory.h"

void ObjectAction::Describe(Fields& fields) {
  fields.Optional("_objectData", _objectData);
  fields.Optional("_targetObject", _targetObject);
  fields.Optional("_actionData", _actionData);
  fields.Optional("_isEnable", _isEnable);
  fields.Operation("StartAction", &ObjectAction::StartAction);
  fields.Operation("KillTween", &ObjectAction::KillTween);
}

void ObjectAction::CreateObjectAction(std::shared_ptr<ObjectData> objectData, Records actionData, bool isEnable) {
  _objectData = std::move(objectData);
  // A target that is already set is handed on unchanged and still wins over the new data.
  CreateObjectAction(_targetObject, std::move(actionData), isEnable);
}

void ObjectAction::CreateObjectAction(Ref<Node> targetObject, Records actionData, bool isEnable) {
  _targetObject = targetObject;
  _actionData = std::move(actionData);
  _isEnable = isEnable;
}

void ObjectAction::StartAction(int selectNum, bool isRelative) { StartRoutine(CoAction(selectNum, isRelative)); }

void ObjectAction::KillTween() { _playing.Kill(); }
void ObjectAction::PauseTween() { _playing.Pause(); }
void ObjectAction::RestartTween() { _playing.Play(); }

Routine ObjectAction::CoAction(int selectNum, bool isRelative) {
  while (_actionData.empty()) co_await NextFrame();
  // The result is kept, so later starts move the same object instead of making another.
  if (!_targetObject) _targetObject = DefaultTarget();

  if (selectNum != MULTI_ACTION) {
    _playing = JudgeAndExecute(*_actionData.at(selectNum), isRelative);
    co_return;
  }
  const Sequence timeline(_targetObject);
  for (const auto& record : _actionData) {
    const TweenHandle tween = JudgeAndExecute(*record, isRelative);
    // A jump that is to shake or punch gives an empty handle, which is left out of the timeline.
    if (tween.IsAlive()) timeline.Insert(record->_actionWaitTime, tween);
  }
  _playing = timeline;
}

Ref<Node> ObjectAction::DefaultTarget() {
  if (!_objectData) return GetNode();
  return CreateFactory::CreateObject(_objectData->_objectType, EFolderRootType::Images, EFolderLeafType::Character,
                                     _objectData->_imageName,
                                     {.parent = GetNode(), .sortingOrder = 1, .position = _objectData->_position});
}

TweenHandle ObjectAction::JudgeAndExecute(const ActionData& record, bool isRelative) {
  // Adds up lengths without waits, loops or overlap. Records of 1 second at 0 and 2 seconds at 0.5
  // add 3, though their timeline ends at 2.5.
  _totalTime += record._time;
  return record.Play(*_targetObject, isRelative).OnComplete(this, [this] {
    // Read when the record finishes, so a change made during play still counts.
    if (!_isEnable) return;
    KillTween();
    _targetObject->SetActive(false);
  });
}
