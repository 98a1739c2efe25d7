#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"

// Finds which colliders touch, and tells their components. Pairs are told in the order in which
// their colliders became live.
class Contacts {
 public:
  void Add(Collider& collider);
  void Remove(const Collider& collider);  // ends its contacts

  // Those that take part in physics now.
  std::vector<Collider*> Colliders() const;

  void Update();

 private:
  using Id = std::uint64_t;  // a new one each time a collider becomes live
  using Key = std::pair<Id, Id>;
  using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

  struct Member {
    Ref<Collider> collider;
    std::optional<Vec2> lastPosition;
  };

  std::vector<Key> FindTouching();
  Ref<Collider> Present(Id id) const;
  template <class Predicate>
  void EndIf(Predicate hasEnded);
  void DeliverExits();

  std::map<Id, Member> _members;
  std::map<Key, Pair> _touching;
  std::deque<Pair> _exits;  // held back while both sides hear of something else
  Id _nextId = 0;
  bool _isDelivering = false;
};
