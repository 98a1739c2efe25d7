// Shakes and punches: swings about a resting value.

#include <glm/vector_relational.hpp>

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"

namespace {

enum class Channel { Position, Scale, Rotation };

class Wobble;

// The value that all wobbles of one channel of one node swing about.
struct Rest {
  // Shared by its wobbles, which add up their offsets, so that none takes another's swing for the
  // resting value.
  Ref<Node> node;
  Channel channel;
  Vec2 value{};
  // Starts at zero like `value`: at the first write, an axis that differs from zero is taken as
  // the rest, and one at zero rests there anyway.
  Vec2 lastWritten{};
  std::vector<const Wobble*> wobbles;

  Vec2 Read() const {
    if (channel == Channel::Rotation) return {node->Rotation(), 0};
    return channel == Channel::Position ? node->Position() : node->Scale();
  }

  // Works axis by axis. With a rest of (10, 5) and (12, 5) written last, a move that has since set
  // x to 40 makes the rest (40, 5), and the swing goes on about that.
  void Write(Vec2 offset) {
    // Whatever else has written an axis since our last write has moved the rest there.
    value = glm::mix(value, Read(), glm::notEqual(Read(), lastWritten));
    const Vec2 swung = value + offset;
    if (channel == Channel::Position) node->SetPosition(swung);
    if (channel == Channel::Scale) node->SetScale(swung);
    if (channel == Channel::Rotation) node->SetRotation(swung.x);
    // Read back rather than taken from `swung`: a rotation reads y as 0 whatever the offset held,
    // and a difference would pass for an outside write.
    lastWritten = Read();
  }
};

// Finds the Rest in use for this node and channel or makes one. The list holds weak pointers, so a
// Rest lives as long as its wobbles. Expired entries go first, which is why lock() below can be
// used unchecked.
std::shared_ptr<Rest> RestOf(Node& node, Channel channel) {
  static std::vector<std::weak_ptr<Rest>> rests;
  std::erase_if(rests, [](const auto& rest) { return rest.expired(); });
  for (const auto& known : rests) {
    if (auto rest = known.lock(); rest->node == &node && rest->channel == channel) return rest;
  }
  auto rest = std::make_shared<Rest>(Rest{node, channel});
  rests.push_back(rest);
  return rest;
}

// Swings through a list of offsets and back to none, each swing slower than the last.
class Wobble final : public TweenState {
 public:
  Wobble(Node& node, Channel channel, std::vector<Vec2> swings)
      : _rest(RestOf(node, channel)), _swings(std::move(swings)) {
    // The closing zero brings the value back to rest, and keeps the list from being empty.
    _swings.emplace_back(0, 0);
    // A plain pointer, valid because the destructor takes it out again.
    _rest->wobbles.push_back(this);
  }
  ~Wobble() override { std::erase(_rest->wobbles, this); }

 private:
  void Show(double time) override {
    _offset = OffsetAt(Progress(time, Ease::Linear));
    Vec2 sum{0, 0};
    for (const Wobble* wobble : _rest->wobbles) {
      // A killed wobble can stay in the list for a while; its last offset must not shift the
      // others.
      if (!wobble->killed) sum += wobble->_offset;
    }
    _rest->Write(sum);
  }

  Vec2 OffsetAt(float progress) const {
    const auto count = static_cast<float>(_swings.size());
    // The swings last 1, 2, 3... units, n * (n + 1) / 2 in all. With 3 entries, progress 0.25 is
    // 1.5 of 6 units: the first swing takes 1, and the 0.5 left is a quarter of the second, before
    // easing.
    float left = progress * count * (count + 1) / 2;
    float length = 1;
    Vec2 from{0, 0};
    for (const Vec2 to : _swings) {
      if (left < length) return glm::mix(from, to, Evaluate(Ease::OutQuad, left / length));
      left -= length++;
      from = to;
    }
    // Reached at progress 1, when all units are used up: `from` is then the closing zero.
    return from;
  }

  std::shared_ptr<Rest> _rest;
  std::vector<Vec2> _swings;
  Vec2 _offset{0, 0};
};

// Not counting the last one, back to rest.
int SwingCount(int vibrato, float seconds) {
  // 10 swings a second for 0.5 seconds give 5, less the return: 4. Short times and a vibrato of
  // zero still get one swing.
  return std::max(1, static_cast<int>(static_cast<float>(vibrato) * seconds) - 1);
}

// For a count of 4 the factors are 1, 0.8, 0.6 and 0.4; dividing by count + 1 keeps the last swing
// above zero.
float Dying(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count + 1); }

TweenHandle StartShake(Node& node, Channel channel, Shake shake, float seconds) {
  const int count = SwingCount(shake.vibrato, seconds);
  std::vector<Vec2> swings;
  float degrees = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < count; ++i) {
    Vec2 direction(std::cos(degrees / DEGREES_PER_RADIAN), std::sin(degrees / DEGREES_PER_RADIAN));
    // A rotation uses x alone, so x is made a plain left or right; the cosine would weaken the
    // swing by chance.
    if (channel == Channel::Rotation) direction = glm::sign(direction);
    swings.push_back(direction * shake.strength * Dying(i, count));
    // About half a turn on: with a randomness of 0 straight back, with 90 anywhere from 90 to 270
    // degrees further.
    degrees += 180 + Random::Range(-shake.randomness, shake.randomness);
  }
  return ActiveTweens::Add(std::make_shared<Wobble>(node, channel, std::move(swings)), node, seconds);
}

TweenHandle StartPunch(Node& node, Channel channel, Punch punch, float seconds) {
  const int count = SwingCount(punch.vibrato, seconds);
  // Even swings go out in full and odd ones rebound by this share: an offset of 10 at elasticity
  // 0.5 with 4 swings gives 10, -4, 6, -2. At elasticity 0 the odd swings stop at the rest.
  const float rebound = -std::clamp(punch.elasticity, 0.0f, 1.0f);
  std::vector<Vec2> swings;
  swings.reserve(count);
  for (int i = 0; i < count; ++i) swings.push_back(punch.offset * Dying(i, count) * (i % 2 == 0 ? 1 : rebound));
  return ActiveTweens::Add(std::make_shared<Wobble>(node, channel, std::move(swings)), node, seconds);
}

}  // namespace

TweenHandle Tween::ShakePosition(Shake shake, float seconds) const {
  return StartShake(_node, Channel::Position, shake, seconds);
}

TweenHandle Tween::ShakeScale(Shake shake, float seconds) const {
  return StartShake(_node, Channel::Scale, shake, seconds);
}

TweenHandle Tween::ShakeRotation(Shake shake, float seconds) const {
  return StartShake(_node, Channel::Rotation, shake, seconds);
}

TweenHandle Tween::PunchPosition(Punch punch, float seconds) const {
  return StartPunch(_node, Channel::Position, punch, seconds);
}

TweenHandle Tween::PunchScale(Punch punch, float seconds) const {
  return StartPunch(_node, Channel::Scale, punch, seconds);
}

TweenHandle Tween::PunchRotation(Punch punch, float seconds) const {
  return StartPunch(_node, Channel::Rotation, punch, seconds);
}
