#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace {

// Compares greater for what lies in front: the sorting order, then the way down the tree.
std::vector<int> Depth(const Ref<Collider>& collider) {
  std::vector<int> depth;
  for (Ref<Node> node = collider->GetNode(); node; node = node->Parent()) depth.push_back(node->SiblingIndex());
  const Ref<Renderer> renderer = collider->GetNode().Get<Renderer>();
  depth.push_back(renderer ? renderer->SortingOrder() : 0);
  std::ranges::reverse(depth);
  return depth;
}

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapPointAll(Vec2 worldPoint) {
  std::vector<Ref<Collider>> hits;
  for (Collider* collider : PhysicsWorld::Current().contacts.Colliders()) {
    if (collider->Contains(worldPoint)) hits.emplace_back(collider);
  }
  std::ranges::stable_sort(hits, std::greater(), Depth);
  return hits;
}

Ref<Collider> Physics::OverlapPoint(Vec2 worldPoint) {
  const std::vector<Ref<Collider>> hits = OverlapPointAll(worldPoint);
  return hits.empty() ? nullptr : hits.front();
}
