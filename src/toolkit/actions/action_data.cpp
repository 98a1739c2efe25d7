/*
 * Turns a stored record into a running tween. Play picks a builder by adverb, the builder picks
 * the tween by type, and easing and loops are then laid over the result. Playing only reads the
 * record, so those who share it are not disturbed.
 */
#include "toolkit/actions/action_data.h"

namespace {

using EType = ActionData::EType;

TweenHandle StartPlain(const ActionData& record, Tween tween) {
  switch (record._type) {
    case EType::Jump:
      return tween.Jump(record._movePosition, record._jumpheight, record._jumpCount, record._time);
    case EType::Move:
      return tween.Move(record._movePosition, record._time);
    case EType::Rotate:
      return tween.Rotate(record._rotateAngle, record._time, record._rotateMode);
    case EType::Scale:
      return tween.Scale(record._changeScale, record._time);
  }
  // Reached only by a value outside the enum.
  return {};
}

// Whatever is neither Move nor Rotate is taken as Scale here and in StartPunch, so Play has to
// turn jumps away first.
TweenHandle StartShake(const ActionData& record, Tween tween) {
  // One strength serves both axes: 5 becomes (5, 5).
  const Shake shake{Vec2(record._strength), record._vibrato, record._shakeRandom};
  if (record._type == EType::Move) return tween.ShakePosition(shake, record._time);
  if (record._type == EType::Rotate) return tween.ShakeRotation(shake, record._time);
  return tween.ShakeScale(shake, record._time);
}

TweenHandle StartPunch(const ActionData& record, Tween tween) {
  const auto by = [&](Vec2 offset) { return Punch{offset, record._vibrato, record._elastic}; };
  if (record._type == EType::Move) return tween.PunchPosition(by(record._movePosition), record._time);
  // The angle fills both components of the offset, so 30 is passed as (30, 30).
  if (record._type == EType::Rotate) return tween.PunchRotation(by(Vec2(record._rotateAngle)), record._time);
  return tween.PunchScale(by(record._changeScale), record._time);
}

}  // namespace

void ActionData::Describe(Fields& fields) {
  fields.Required("_type", _type);
  fields.Required("_time", _time);
  fields.Optional("_adverb", _adverb);
  fields.Optional("_actionWaitTime", _actionWaitTime);
  fields.Optional("_loopCount", _loopCount);
  fields.Optional("_loopType", _loopType);
  fields.Optional("_ease", _ease);
  fields.Optional("_movePosition", _movePosition);
  fields.Optional("_rotateAngle", _rotateAngle);
  fields.Optional("_changeScale", _changeScale);
  fields.Optional("_jumpheight", _jumpheight);
  fields.Optional("_jumpCount", _jumpCount);
  fields.Optional("_rotateMode", _rotateMode);
  fields.Optional("_vibrato", _vibrato);
  fields.Optional("_strength", _strength);
  fields.Optional("_shakeRandom", _shakeRandom);
  fields.Optional("_elastic", _elastic);
}

TweenHandle ActionData::Play(Node& target, bool isRelative) const {
  if (_adverb != EAdverb::Default && _type == EType::Jump) return {};
  const Tween tween(target);
  // isRelative reaches plain movements alone; shakes and punches ignore it.
  const TweenHandle started = _adverb == EAdverb::Default ? StartPlain(*this, tween).Relative(isRelative)
                              : _adverb == EAdverb::Shake ? StartShake(*this, tween)
                                                          : StartPunch(*this, tween);
  // A count of 0 is played as 1, and other counts pass through as written.
  return started.With(_ease).Loops(_loopCount == 0 ? 1 : _loopCount, _loopType);
}
