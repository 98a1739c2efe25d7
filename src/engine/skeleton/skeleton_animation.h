#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/track_entry.h"

// Shows and animates a cut-out figure. Higher tracks override what they key. Everything here works
// on a figure that is switched off or was just copied; only its clock stops. Naming a clip, bone,
// slot or skin that the figure lacks throws.
class SkeletonAnimation final : public Renderer {
 public:
  static constexpr int TRACKS = 6;

  // Adds data, skin, animation (the clip it begins with), loop (true unless set), timeScale, flipX.
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;

  void SetData(SkeletonDataPtr data);
  void SetSkin(std::string_view skin);

  // These replace the track's entry and its queue.
  Playback Play(const AnimationName& name, int track = 0);
  Playback Loop(const AnimationName& name, int track = 0);

  // Starts when the entry before it has played through (a loop, at the end of a round).
  Playback Queue(const AnimationName& name, bool loop, int track = 0);

  Playback Current(int track = 0);
  bool IsPlaying(const AnimationName& name, int track = 0);

  void ClearTrack(int track);
  void ClearTracks();

  // Forgets what earlier clips and SetAttachment left behind.
  void SetToSetupPose();

  // ClearTracks and SetToSetupPose: the figure stands still, as it was drawn.
  void Reset();

  // Holds until a clip keys that slot. An empty name is no attachment.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  std::string_view Attachment(std::string_view slot);
  Color AttachmentColor(std::string_view slot, std::string_view attachment);
  void SetAttachmentColor(std::string_view slot, std::string_view attachment, Color tint);

  // In the node's space, for the present pose.
  Affine BoneTransform(std::string_view bone);
  Vec2 BonePosition(std::string_view bone) { return BoneTransform(bone).origin; }

  float timeScale = 1;
  bool flipX = false;
  Event<const std::string&> onEvent;  // the named events of every entry

 private:
  struct State;

  void OnCreate() override;
  void OnUpdate() override;

  // Made on first use, which may come before OnCreate.
  State& GetState();
  Playback Start(const AnimationName& name, bool loop, int track);

  SkeletonDataPtr _data;
  std::string _skin;
  std::string _firstClip;
  bool _firstClipLoops = true;
  std::shared_ptr<State> _state;  // shared only with an update whose listeners may replace it
};
