#pragma once

#include <vector>

#include "heroes/shared/mini_game.h"

// The treasure box and the three keys. The child drags one to the keyhole: a wrong key rattles and
// comes back, and the one of the keyhole's shape opens the box.
class SherlockGumo_Game5 final : public MiniGame {
 public:
  void Describe(Fields& fields) override;

  // The events of each key's drag. Without a picked key, all but the first do nothing.
  void ProgressCallBack(Ref<Node> pickedObject);
  void HintStartCallBack();
  void HintStopCallBack();
  void FailCallBack();
  void CompleteCallBack();

 private:
  enum class ECharacterAnimation { None, Idle, Happy, Cry };

  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  Routine CoStickerRelayAction();
  Routine CoKeyHoleScaleAction();
  Routine CoScaleAction();

  Routine CoKeyAction();
  Routine CoRefuseKey();
  void PutKeyBack();
  Routine CoKeyRollingAndTreasureOpenAction();
  Routine CoCompleteGame();

  Ref<Node> KeyBar() const { return _stickerTransform->Child(0); }
  Ref<Node> KeyHole() const { return _treasureKeyHoleParentTransform->Child(_currentKeyNum); }
  int PickedNumber() const { return _pickedObj->SiblingIndex(); }

  Ref<SkeletonAnimation> _gumoSkeletonAnimation, _blimoSkeletonAnimation;
  Ref<SkeletonAnimation> _pickedEffectSkeletonAnimation, _successEffectSkeletonAnimation;
  Ref<Node> _treasureParentTransform;         // the box shut, ajar and open
  Ref<Node> _treasureKeyHoleParentTransform;  // child k is key k's
  Ref<Node> _treasureMaskParentTransform;     // child k hides what has gone into keyhole k
  Ref<Node> _treasureKeyParentTransform;  // the keys, until they go onto the bar; each has its two turns as children
  Ref<Node> _stickerTransform;
  std::vector<Vec2> _stickerKeyStartPos;  // the slots, once the bar has risen

  Ref<Node> _pickedObj;
  int _currentKeyNum = -1;  // the key that fits
  float _bannerHeight = 0;
};
