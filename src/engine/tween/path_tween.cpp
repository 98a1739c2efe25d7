/*
 * Keeps at most one live Follow tween for its node: Play resumes it while it lives and otherwise
 * goes through Restart, which builds a new one from the current path and settings.
 */
#include "engine/tween/path_tween.h"

#include "engine/scene/fields.h"

void PathTween::Describe(Fields& fields) {
  fields.Required("points", path.points);
  fields.Optional("type", path.type);
  fields.Optional("closed", path.closed);
  fields.Optional("space", path.space);
  fields.Required("duration", duration);
  fields.Optional("ease", _ease);
  fields.Optional("loops", _loops);
  fields.Optional("loopType", _loopType);
  fields.Optional("autoPlay", _autoPlay);
  fields.Optional("onComplete", onComplete);
}

void PathTween::OnCreate() {
  if (_autoPlay) Play();
}

void PathTween::Play() { _tween.IsAlive() ? _tween.Play() : Restart(); }

void PathTween::Pause() { _tween.Pause(); }

void PathTween::Restart() {
  // Killed first, or the old tween would go on writing the position beside the new one.
  _tween.Kill();
  _tween = Tween(this).Follow(path, duration).With(_ease).Loops(_loops, _loopType);
  // A new tween starts at scale 1, so the stored scale is applied again.
  _tween.OnComplete(this, [this] { onComplete.Raise(); }).SetTimeScale(_timeScale);
}

void PathTween::SetTimeScale(float scale) {
  _timeScale = scale;
  _tween.SetTimeScale(scale);
}
