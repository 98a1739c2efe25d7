/*
 * Keeps idle copies in a queue that is filled once after the start, drained from the front and
 * topped up at the back by returns. Templates come as nodes or as names, and names are turned into
 * nodes on first need, either by the filling routine or by a request that finds the queue empty.
 */
#include "toolkit/objects/object_pooling.h"

#include "core/util.h"
#include "toolkit/objects/create_factory.h"

void ObjectPooling::Describe(Fields& fields) {
  fields.Optional("_poolingObjects", _poolingObjects);
  fields.Optional("_templateNames", _templateNames);
  fields.Optional("_count", _count);
  fields.Optional("_isShuffle", _isShuffle);
  fields.Optional("_isVisible", _isVisible);
}

void ObjectPooling::CreateObjectPooling(std::vector<Ref<Node>> poolingObjects, int count, bool isShuffle) {
  _poolingObjects = std::move(poolingObjects);
  _count = count;
  _isShuffle = isShuffle;
}

void ObjectPooling::CreateObjectPooling(std::vector<std::string> templateNames, int count, bool isShuffle) {
  _templateNames = std::move(templateNames);
  _namesAreLoaded = false;
  _count = count;
  _isShuffle = isShuffle;
}

Ref<Node> ObjectPooling::GetObject(Ref<Node> parentTransform) {
  _parentTransform = parentTransform;
  const Ref<Node> object = TakeOrMake();
  object->SetParent(parentTransform);
  object->SetActive(_isVisible);
  return object;
}

void ObjectPooling::ReturnObject(Ref<Node> object) {
  object->SetActive(false);
  object->SetParent(_parentTransform);
  // Nothing looks for duplicates here: a copy returned twice would be queued twice and handed to
  // two users.
  _poolingObjectQueue.push_back(object);
}

void ObjectPooling::OnStart() { StartRoutine(CoObjectPoolingSystem()); }

// The count may be set after the start, so filling waits until it is not zero.
Routine ObjectPooling::CoObjectPoolingSystem() {
  while (_count == 0) co_await NextFrame();
  LoadNamedTemplates();
  // Passes run outermost, so templates A and B with a count of 2 queue as A, B, A, B unless
  // shuffled.
  for (int pass = 0; pass < _count; ++pass) {
    for (const Ref<Node>& original : _poolingObjects) _poolingObjectQueue.push_back(original->Clone());
  }
  if (_isShuffle) Util::Shuffle(_poolingObjectQueue);
}

void ObjectPooling::LoadNamedTemplates() {
  // The flag goes up on the first call that has names, so later calls keep the same originals
  // until new names lower it.
  if (_templateNames.empty() || std::exchange(_namesAreLoaded, true)) return;
  _poolingObjects.clear();
  for (const std::string& name : _templateNames) {
    const Ref<Node> original = CreateFactory::CreateObject(EObjectType::Template, EFolderRootType::Templates,
                                                           EFolderLeafType::Game, name, {.parent = GetNode()});
    original->SetActive(false);
    _poolingObjects.push_back(original);
  }
}

Ref<Node> ObjectPooling::TakeOrMake() {
  // Games clear a parent's children without asking which of them are idle.
  std::erase_if(_poolingObjectQueue, [](const Ref<Node>& idle) { return !idle || idle->IsDestroyed(); });
  if (!_poolingObjectQueue.empty()) {
    const Ref<Node> oldest = _poolingObjectQueue.front();
    _poolingObjectQueue.pop_front();
    return oldest;
  }
  // A request can come before the filling routine has run, so the names may still need loading.
  LoadNamedTemplates();
  if (_poolingObjects.empty()) throw EngineError("the pool " + Path() + " has no templates");
  return Random::Pick(_poolingObjects)->Clone();
}
