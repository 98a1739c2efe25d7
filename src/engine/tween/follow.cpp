// Tween::Follow: moving along a path.

#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"

namespace {

// Samples are even in t, not in distance; `_distances` evens out the pace afterwards.
constexpr int SAMPLES_PER_CURVE = 24;

// Gives `from` at t = 0 and `to` at t = 1, so neighbouring stretches meet in their shared corner;
// `before` and `after` just bend the line between.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  return from + 0.5f * t *
                    (to - before +
                     t * (2.0f * before - 5.0f * from + 4.0f * to - after + t * (3.0f * (from - to) + after - before)));
}

// The curve through the corners, as many short lines. A closed one ends on its first corner.
std::vector<Vec2> Smooth(const std::vector<Vec2>& corners, bool closed) {
  const int last = static_cast<int>(corners.size()) - 1;
  // Neighbours beyond the ends: a closed list repeats its first corner at the end, so with last =
  // 4 index -1 reads corner 3 and 5 reads corner 1. An open one repeats its end corners.
  const auto corner = [&](int i) { return corners[closed ? (i + last) % last : std::clamp(i, 0, last)]; };
  std::vector<Vec2> points;
  for (int i = 0; i < last; ++i) {
    for (int sample = 0; sample < SAMPLES_PER_CURVE; ++sample) {
      points.push_back(CatmullRom(corner(i - 1), corner(i), corner(i + 1), corner(i + 2),
                                  static_cast<float>(sample) / SAMPLES_PER_CURVE));
    }
  }
  // The samples stop short of t = 1, so the last corner is added here; a lone corner comes out as
  // itself.
  points.push_back(corners.back());
  return points;
}

class FollowTween final : public TweenState {
 public:
  FollowTween(Node& node, TweenPath path) : _node(node), _path(std::move(path)) {}

 private:
  void Begin() override {
    const Vec2 start = _path.space == Space::Local ? _node.Position() : _node.WorldPosition();
    _points = {start};
    for (Vec2 point : _path.points) {
      // Offsets count from the start, not from the point before.
      if (relative) point += start;
      if (point != _points.back()) _points.push_back(point);
    }
    if (_path.closed && _points.back() != start) _points.push_back(start);
    if (_path.type == PathType::CatmullRom) _points = Smooth(_points, _path.closed);

    _distances = {0};
    for (std::size_t i = 1; i < _points.size(); ++i) {
      _distances.push_back(_distances.back() + glm::distance(_points[i - 1], _points[i]));
    }
    SetDistance(_distances.back());
  }

  void Show(double time) override {
    // An ease that dips below 0 is held at the start: a negative distance would make next 0 and
    // index before the first point.
    const float distance = std::max(Progress(time, Ease::OutQuad), 0.0f) * _distances.back();
    // With distances 0, 3, 7 and a distance of 4, next is 2 and share is (4 - 3) / (7 - 3) = 0.25.
    // The entry found is strictly greater, so the divisor is above zero.
    const std::size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
    Vec2 position = _points.back();
    if (next < _points.size()) {
      const float share = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
      position = _points[next - 1] + (_points[next] - _points[next - 1]) * share;
    }
    _path.space == Space::Local ? _node.SetPosition(position) : _node.SetWorldPosition(position);
  }

  Node& _node;
  TweenPath _path;
  std::vector<Vec2> _points;
  std::vector<float> _distances;  // of each point, along the path
};

}  // namespace

TweenHandle Tween::Follow(const TweenPath& path, float seconds) const {
  return ActiveTweens::Add(std::make_shared<FollowTween>(_node, path), _node, seconds);
}
