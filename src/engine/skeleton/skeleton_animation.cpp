/*
 * Plays a figure's clips on its tracks and draws the result. State, which GetState makes on first
 * use, holds all that belongs to the present data: the rest pose, the tracks, the tints and the
 * chosen skin. OnUpdate moves the tracks' clocks without working out a pose; Strike does that
 * afresh for Draw, Attachment and BoneTransform, laying the tracks over the rest pose in ascending
 * order. SetData drops the whole State, so attachments and tints set earlier go with it.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <optional>

#include "engine/base/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/skeleton/track.h"

namespace {

const Rig& RigOf(const SkeletonDataPtr& data) {
  if (!data) throw EngineError("the figure has no skeleton data");
  return data->GetRig();
}

Affine Mirror(bool flipX) { return {.xAxis = {flipX ? -1 : 1, 0}}; }

}  // namespace

struct SkeletonAnimation::State {
  State(SkeletonDataPtr shown, std::string_view skinName, Event<const std::string&>& onEvent)
      : data(std::move(shown)),
        rig(RigOf(data)),
        skin(&rig.FindSkin(skinName.empty() ? Rig::DEFAULT_SKIN : skinName)),
        figure{rig, Pose::Setup(rig), onEvent},
        tints(rig.attachmentCount, WHITE) {
    // Each TrackEntry refers to its Track, so the tracks must not move once clips play. Room for
    // all of them is made first, and none is added later.
    tracks.reserve(TRACKS);
    for (int i = 0; i < TRACKS; ++i) tracks.emplace_back(figure);
  }

  Track& TrackAt(int index) {
    if (index < 0 || index >= TRACKS) throw EngineError("there is no track " + std::to_string(index));
    return tracks[index];
  }

  // Attachments are numbered across all skins, so a tint stays when the skin changes.
  Color& Tint(std::string_view slot, std::string_view attachment) {
    return tints[rig.FindAttachment(rig.FindSlot(slot), attachment)];
  }

  // A fade needs a pose that the child has just seen.
  bool CanFade() const {
    // After an update in frame 10, a clip played in frame 10 or 11 may fade, but one played in
    // frame 12 starts at full weight.
    return lastUpdateFrame && Time::Frame() <= *lastUpdateFrame + 1 && std::ranges::any_of(tracks, &Track::HasShown);
  }

  // Fills `pose` and `bones`. Only drawing and questions about bones pay for this.
  void Strike(const Affine& space) {
    // Starting from the rest pose keeps what tracks wrote in an earlier call from lingering.
    pose = figure.rest;
    for (const Track& track : tracks) track.ApplyTo(pose);
    pose.Place(rig, space, bones);
  }

  // The order matters: `data` keeps the Rig alive for the references below, and the constructor
  // sets up `rig` from it, then `skin`, `figure` and `tints` from `rig`.
  SkeletonDataPtr data;
  const Rig& rig;
  const Rig::Skin* skin;
  Track::Figure figure;
  std::vector<Color> tints;  // by attachment
  std::vector<Track> tracks;
  std::optional<std::uint64_t> lastUpdateFrame;
  Pose pose;
  std::vector<Affine> bones;
};

void SkeletonAnimation::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("data", _data);
  fields.Optional("skin", _skin);
  fields.Optional("animation", _firstClip);
  fields.Optional("loop", _firstClipLoops);
  fields.Optional("timeScale", timeScale);
  fields.Optional("flipX", flipX);
}

SkeletonAnimation::State& SkeletonAnimation::GetState() {
  if (!_state) {
    // Has to be set before Start, which calls GetState again and would otherwise recurse without
    // end.
    _state = std::make_shared<State>(_data, _skin, onEvent);
    if (!_firstClip.empty()) Start(_firstClip, _firstClipLoops, 0);
  }
  return *_state;
}

void SkeletonAnimation::OnCreate() {
  if (_data) GetState();
}

void SkeletonAnimation::OnUpdate() {
  // A listener may call SetData in the middle of the loop; this copy keeps the tracks alive until
  // the loop is done.
  const std::shared_ptr<State> state = _state;
  if (!state) return;
  state->lastUpdateFrame = Time::Frame();
  for (Track& track : state->tracks) track.Advance(Time::Delta(), timeScale);
}

Rect SkeletonAnimation::Bounds() const {
  if (!_data) return {};
  const Rect bounds = _data->GetRig().bounds;
  // Mirroring swaps the two sides: x from -20 to 50 becomes -50 to 20.
  return flipX ? Rect{{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}} : bounds;
}

void SkeletonAnimation::Draw(DrawList& list) {
  if (!_state || color.a <= 0) return;
  State& state = *_state;
  state.Strike(GetNode().WorldTransform() * Mirror(flipX));
  for (std::size_t i = 0; i < state.pose.slots.size(); ++i) {
    const auto [attachment, alpha] = state.pose.slots[i];
    if (attachment == NO_ATTACHMENT) continue;
    const Rig::Part& part = (*state.skin)[attachment];
    const Color tint = color * state.tints[attachment] * WHITE.WithAlpha(alpha);
    if (part.sprite && tint.a > 0) list.Draw(*part.sprite, state.bones[state.rig.slots[i].bone] * part.placement, tint);
  }
}

void SkeletonAnimation::SetData(SkeletonDataPtr data) {
  // Comes before the reset because an update further up the stack may still hold the old State,
  // whose entries would play on. Without a State, ClearTracks would make one.
  if (_state) ClearTracks();
  _state.reset();
  _data = std::move(data);
  // Both names belong to the old data. The new figure begins with its default skin and no clip.
  _skin.clear();
  _firstClip.clear();
  if (_data) GetState();
}

void SkeletonAnimation::SetSkin(std::string_view skin) {
  State& state = GetState();
  // Throws on an unknown name before anything has changed.
  state.skin = &state.rig.FindSkin(skin);
  _skin = skin;
}

Playback SkeletonAnimation::Start(const AnimationName& name, bool loop, int track) {
  State& state = GetState();
  // On first use GetState has just started the first clip. No update has run since, so there is no
  // fade from it.
  return state.TrackAt(track).Play(name, loop, state.CanFade());
}

Playback SkeletonAnimation::Play(const AnimationName& name, int track) { return Start(name, false, track); }

Playback SkeletonAnimation::Loop(const AnimationName& name, int track) { return Start(name, true, track); }

Playback SkeletonAnimation::Queue(const AnimationName& name, bool loop, int track) {
  return GetState().TrackAt(track).Queue(name, loop);
}

Playback SkeletonAnimation::Current(int track) { return GetState().TrackAt(track).Current(); }

bool SkeletonAnimation::IsPlaying(const AnimationName& name, int track) {
  const Playback entry = Current(track);
  return entry && entry->Name() == name.text;
}

void SkeletonAnimation::ClearTrack(int track) { GetState().TrackAt(track).Clear(); }

void SkeletonAnimation::ClearTracks() {
  for (Track& track : GetState().tracks) track.Clear();
}

void SkeletonAnimation::SetToSetupPose() {
  State& state = GetState();
  state.figure.rest = Pose::Setup(state.rig);
  // Until the next update CanFade is false, so a clip played right after this doesn't fade from
  // the pose just dropped. Entries that are playing go on.
  state.lastUpdateFrame.reset();
  for (Track& track : state.tracks) track.EndFade();
}

void SkeletonAnimation::Reset() {
  ClearTracks();
  SetToSetupPose();
}

void SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
  State& state = GetState();
  const int index = state.rig.FindSlot(slot);
  // Goes into the rest pose, beneath the tracks. Track::BeginFront puts the slot back to its setup
  // when a clip that swaps it begins.
  state.figure.rest.slots[index].attachment =
      attachment.empty() ? NO_ATTACHMENT : state.rig.FindAttachment(index, attachment);
}

std::string_view SkeletonAnimation::Attachment(std::string_view slot) {
  State& state = GetState();
  const int index = state.rig.FindSlot(slot);
  state.Strike({});
  // NO_ATTACHMENT matches no entry and so gives an empty name. A name found is a view of the Rig's
  // own key.
  for (const auto& [name, attachment] : state.rig.slots[index].attachments) {
    if (attachment == state.pose.slots[index].attachment) return name;
  }
  return {};
}

Color SkeletonAnimation::AttachmentColor(std::string_view slot, std::string_view attachment) {
  return GetState().Tint(slot, attachment);
}

void SkeletonAnimation::SetAttachmentColor(std::string_view slot, std::string_view attachment, Color tint) {
  GetState().Tint(slot, attachment) = tint;
}

Affine SkeletonAnimation::BoneTransform(std::string_view bone) {
  State& state = GetState();
  const int index = state.rig.FindBone(bone);
  state.Strike(Mirror(flipX));
  return state.bones[index];
}
