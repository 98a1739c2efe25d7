/*
 * Hands out the slots by which a `Ref` tells whether its object still lives. A slot is a counter
 * that goes up when its object dies: a handle made at 3 then finds 4 and stays dead, even when a
 * new object takes the slot.
 */
#include "engine/base/ref.h"

#include <fmt/core.h>

#include <deque>
#include <vector>

#include "engine/base/fault.h"

namespace {

struct Slots {
  // A deque, since handles point at the counters and growth at its end moves none of them.
  std::deque<std::uint64_t> generations;
  std::vector<std::uint64_t*> unused;
};

// Never destroyed: static handles are still asked while the process exits.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.unused.empty()) slots.unused.push_back(&slots.generations.emplace_back());
  _generation = slots.unused.back();
  slots.unused.pop_back();
}

Object::~Object() {
  ++*_generation;
  AllSlots().unused.push_back(_generation);
}

void ThrowDeadHandle(std::string_view type, bool wasSet) {
  throw EngineError(fmt::format("used a handle whose {} {}", type, wasSet ? "is gone" : "was never set"));
}
