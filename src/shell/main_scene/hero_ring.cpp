/*
 * Moves a row of figures by force, by direct placement or by joints that draw them to slots.
 * Pushing and dragging set the joints' force to zero, and PullIntoSlots restores it. A figure
 * keeps its index however far it travels, so the order on screen is worked out anew from the x
 * positions at each settling.
 */
#include "shell/main_scene/hero_ring.h"

#include <numeric>

#include "engine/tween/tween.h"

namespace {

// Puts slot 4 at -1700 + 4 * 425 = 0, the middle.
constexpr float FIRST_POSITION = -1700;
constexpr float CENTER_AREA = 425;
constexpr float CENTER_Y = -37;                   // the hero in the middle steps forward
constexpr float CHARACTER_CHANGE_DISTANCE = 160;  // how far past an outer slot a figure wraps
constexpr float MAX_FORCE_VALUE = 10000;
constexpr float SIDE_SCALE = 0.6f;
constexpr float SCALE_TIME = 0.2f;
constexpr int SIDE_ORDER = 1;
constexpr int TOP_ORDER = 2;

}  // namespace

HeroRing::HeroRing(Ref<Node> parent) : _characterParentTransform(parent) {
  for (const Ref<Node>& node : parent->Children()) {
    _figures.push_back(
        {node, node->Get<Rigidbody>(), node->Get<TargetJoint>(), node->GetInChildren<SkeletonAnimation>(), {}});
  }
}

Vec2 HeroRing::SlotPosition(int slot) {
  return {FIRST_POSITION + CHARACTER_PADDING * static_cast<float>(slot), slot == CENTER_ELEMENT_VALUE ? CENTER_Y : 0};
}

void HeroRing::LayOut() {
  for (int i = 0; i < Count(); ++i) _figures[i].node->SetPosition(SlotPosition(i));
}

std::vector<Vec2> HeroRing::Positions() const {
  std::vector<Vec2> positions;
  for (const Figure& figure : _figures) positions.push_back(figure.node->Position());
  return positions;
}

void HeroRing::SetPositions(std::span<const Vec2> positions) {
  // A shorter list leaves the later figures where they are; a longer one fails at the checked
  // access.
  for (std::size_t i = 0; i < positions.size(); ++i) _figures.at(i).node->SetPosition(positions[i]);
}

void HeroRing::Push(float force) {
  for (const Figure& figure : _figures) {
    figure.joint->maxForce = 0;
    figure.body->AddRelativeForce({force, 0});
  }
}

void HeroRing::Drag(std::span<const Vec2> from, float distance) {
  for (std::size_t i = 0; i < from.size(); ++i) {
    _figures.at(i).joint->maxForce = 0;
    // Measured from the starting positions, so repeated calls do not add up: from 425, a distance
    // of -100 gives 325 each time.
    _figures[i].node->SetX(from[i].x + distance);
  }
}

void HeroRing::SetLinearDrag(float drag) {
  for (const Figure& figure : _figures) figure.body->linearDrag = drag;
}

void HeroRing::ChangeElements() {
  // Wrapping shifts by the whole row's length, which keeps the spacing even.
  const float length = CHARACTER_PADDING * static_cast<float>(Count());
  const float left = SlotPosition(0).x - CHARACTER_CHANGE_DISTANCE;
  const float right = SlotPosition(Count() - 1).x + CHARACTER_CHANGE_DISTANCE;
  for (const Figure& figure : _figures) {
    const float x = figure.node->X();
    if (x <= left) figure.node->SetX(x + length);
    if (x >= right) figure.node->SetX(x - length);
  }
}

std::vector<int> HeroRing::PullIntoSlots() {
  std::vector<int> order(_figures.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts figure indices by x, so order[slot] names a figure. If figure 0 has wrapped to the right
  // end, the order is 1, 2 and so on, with 0 last.
  std::ranges::stable_sort(order, {}, [this](int index) { return _figures[index].node->X(); });
  for (int slot = 0; slot < Count(); ++slot) {
    TargetJoint& joint = *_figures[order[slot]].joint;
    joint.target = _characterParentTransform->ToWorld(SlotPosition(slot));
    joint.maxForce = MAX_FORCE_VALUE;
  }
  return order;
}

std::optional<int> HeroRing::SpotlightCenter() {
  std::optional<int> newcomer;
  for (int i = 0; i < Count(); ++i) {
    Figure& figure = _figures[i];
    const bool isInCenter = std::abs(figure.node->X()) <= CENTER_AREA / 2;
    // True only at exactly the side scale. A figure between sizes is not small, hence the check
    // for a running shrink below, without which each call would start another. A figure that
    // returns while shrinking is enlarged only after it has finished.
    const bool isSmall = figure.node->Scale().x == SIDE_SCALE;
    if (isInCenter && isSmall) {
      Tween(figure.node).Scale(1, SCALE_TIME).With(Ease::OutBack);
      figure.node->SetY(CENTER_Y);
      newcomer = i;
    } else if (!isInCenter && !isSmall && !figure.shrinking.IsAlive()) {
      figure.shrinking = Tween(figure.node).Scale(SIDE_SCALE, SCALE_TIME).With(Ease::OutBack);
      figure.node->SetY(0);
    }
  }
  return newcomer;
}

void HeroRing::SetLobbyCharactersLayer(int topTargetIdx) {
  // The index is a figure's, not a slot's, and every other figure falls back to the side order.
  for (int i = 0; i < Count(); ++i) _figures[i].skeleton->order = i == topTargetIdx ? TOP_ORDER : SIDE_ORDER;
}
