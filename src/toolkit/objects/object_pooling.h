#pragma once

#include <deque>

#include "engine/prelude.h"

// Hands out copies of its templates and takes them back. It makes `_count` copies of each template
// when it starts, and more whenever it runs dry.
//
//   ObjectPooling: {_templateNames: [Sun, Moon], _count: 5, _isShuffle: true}
class ObjectPooling final : public Component {
 public:
  void Describe(Fields& fields) override;

  void CreateObjectPooling(std::vector<Ref<Node>> poolingObjects, int count, bool isShuffle);
  void CreateObjectPooling(std::vector<std::string> templateNames, int count, bool isShuffle);

  // The copy that has been idle longest, or a new one of a random template. It keeps its place in
  // the world, so give it a position.
  Ref<Node> GetObject(Ref<Node> parentTransform);

  // Switches the copy off and puts it under the parent of the latest GetObject. Return each once.
  void ReturnObject(Ref<Node> object);

  // Whether copies are handed out switched on.
  void SetVisible(bool isVisible) { _isVisible = isVisible; }

 private:
  void OnStart() override;
  Routine CoObjectPoolingSystem();
  void LoadNamedTemplates();
  Ref<Node> TakeOrMake();

  std::vector<Ref<Node>> _poolingObjects;
  std::vector<std::string> _templateNames;  // under Templates/Game; they replace _poolingObjects
  int _count = 0;
  bool _isShuffle = false;
  bool _isVisible = true;

  bool _namesAreLoaded = false;
  Ref<Node> _parentTransform;
  std::deque<Ref<Node>> _poolingObjectQueue;
};
