#pragma once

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
  float Duration(const AnimationName& name) const;

  void ClearTrack(int track);
  void ClearTracks();

  // Forgets what earlier clips and SetAttachment left behind.
  void SetToSetupPose();

  // Holds until a clip keys that slot.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  Color AttachmentColor(std::string_view slot, std::string_view attachment);
  void SetAttachmentColor(std::string_view slot, std::string_view attachment, Color tint);

  // In the node's space, for the present pose.
  Affine BoneTransform(std::string_view bone);
  Vec2 BonePosition(std::string_view bone) { return BoneTransform(bone).origin; }

  float timeScale = 1;
  bool flipX = false;
  Event<const std::string&> onEvent;  // the named events of every entry

 private:
  void OnUpdate() override;
};
