/*
 * Builds a Rig from the bytes of a baked figure and answers its lookups by name. FigureBytes is a
 * cursor that checks what it takes, and the Read functions call it in exactly the order in which
 * the fields are stored, so a field can't move here without moving in the file too. Bones come
 * before slots, slots before skins and skins before clips, because the later parts refer to the
 * earlier ones by name or index. Damaged input throws out of the constructor, so no half-read Rig
 * survives.
 */
#include "engine/skeleton/rig.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/base/fault.h"

namespace {

constexpr std::string_view MAGIC = "RIG1";

// Ties a field of a pose to the way its keys combine with the setup pose, which spares
// ReadBoneChannels a case for each property.
struct Property {
  float BonePose::*member;
  bool multiplies;  // else a key is added to the setup pose
};

// In the order in which a figure's file numbers them and gives a pose.
constexpr Property PROPERTIES[] = {
    {&BonePose::x, false},     {&BonePose::y, false},     {&BonePose::rotation, false},
    {&BonePose::scaleX, true}, {&BonePose::scaleY, true},
};

[[noreturn]] void ThrowMissing(const Rig& rig, std::string_view kind, std::string_view name) {
  throw EngineError(fmt::format("{} has no {} \"{}\"", rig.path, kind, name));
}

template <class List>
int IndexByName(const Rig& rig, const List& list, std::string_view kind, std::string_view name) {
  // A linear search, so the first of two equal names wins.
  const auto found = std::ranges::find(list, name, &List::value_type::name);
  if (found == list.end()) ThrowMissing(rig, kind, name);
  return static_cast<int>(found - list.begin());
}

template <class Map>
const auto& ValueByName(const Rig& rig, const Map& map, std::string_view kind, std::string_view name) {
  // The maps compare with std::less<>, so the view is looked up without a std::string being made
  // for it.
  const auto found = map.find(name);
  if (found == map.end()) ThrowMissing(rig, kind, name);
  return found->second;
}

// A figure's file (tools/bake/skeleton/rig_file.py), read from the front in the byte order in which it is
// stored, whatever the processor's. What runs past its end, or holds what no figure may, throws and names the file.
class FigureBytes {
 public:
  FigureBytes(const std::string& path, std::string_view bytes) : _path(path), _bytes(bytes) {}

  [[noreturn]] void Fail(std::string_view what) const {
    throw EngineError(fmt::format("{} is damaged: {} at byte {}", _path, what, _item));
  }

  std::uint8_t Byte() { return static_cast<std::uint8_t>(*Take(1)); }

  std::uint32_t Word() {
    const char* const bytes = Take(4);
    std::uint32_t word = 0;
    // Runs from the last byte to the first, which leaves the first one lowest: 02 01 00 00 gives
    // 0x0102, or 258.
    for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<std::uint8_t>(bytes[i]);
    return word;
  }

  float Number() {
    const auto number = std::bit_cast<float>(Word());
    if (!std::isfinite(number)) Fail("a number is not finite");
    return number;
  }

  // How many things follow, each of a byte at least, so that no damaged count makes room for more than could be there.
  std::size_t Count() {
    const std::uint32_t count = Word();
    // Take never moves `_at` past the size, so the subtraction can't wrap below zero.
    if (count > _bytes.size() - _at) Fail("a count is larger than what follows");
    return count;
  }

  // Below `end`, or negative where `negativeMeansNone`.
  int Index(std::size_t end, bool negativeMeansNone = false) {
    const auto index = static_cast<std::int32_t>(Word());
    // With an `end` of 3, the values 0 to 2 pass. The sign is tested first because a negative
    // turned into a size_t would be huge, and would fail even where it means none.
    if (index < 0 ? !negativeMeansNone : static_cast<std::size_t>(index) >= end) Fail("an index is out of range");
    return index;
  }

  // Empty where nothing is named.
  std::string_view Text() {
    // The view points into the file's bytes, so a name that outlives the reading has to be copied
    // into a string.
    const std::size_t length = Count();
    return {Take(length), length};
  }

  void Start(std::string_view magic) {
    if (std::string_view(Take(magic.size()), magic.size()) != magic) Fail("it is not a figure");
  }

  void End() const {
    if (_at != _bytes.size()) Fail("more follows the figure");
  }

 private:
  const char* Take(std::size_t count) {
    // Noted before the cursor moves, so that Fail can give the start of a bad item even when the
    // fault shows only after the item was taken.
    _item = _at;
    if (count > _bytes.size() - _at) Fail("it ends early");
    return _bytes.data() + std::exchange(_at, _at + count);
  }

  const std::string& _path;
  std::string_view _bytes;
  std::size_t _at = 0, _item = 0;  // the next byte, and the first of the last thing taken
};

BonePose ReadPose(FigureBytes& in) {
  BonePose pose;
  for (const Property& property : PROPERTIES) pose.*property.member = in.Number();
  return pose;
}

int ReadAttachment(const Rig& rig, int slot, std::string_view name) {
  // A name that no skin gives this slot throws in FindAttachment; only an empty one means none.
  return name.empty() ? NO_ATTACHMENT : rig.FindAttachment(slot, name);
}

std::vector<Clip::Key> ReadKeys(FigureBytes& in) {
  std::vector<Clip::Key> keys(in.Count());
  for (Clip::Key& key : keys) {
    key.time = in.Number();
    key.value = in.Number();
    const std::uint8_t ease = in.Byte();
    // Evaluate turns an ease's number into a table index, so an unknown one has to be stopped
    // here, before the cast.
    if (ease > static_cast<int>(LAST_EASE)) in.Fail("an ease is unknown");
    key.ease = static_cast<Ease>(ease);
  }
  return keys;
}

void ReadBoneChannels(const Rig& rig, FigureBytes& in, Clip& clip) {
  const int bone = rig.FindBone(in.Text());
  for (std::size_t channels = in.Count(); channels > 0; --channels) {
    const std::uint8_t number = in.Byte();
    if (number >= std::size(PROPERTIES)) in.Fail("a property is unknown");
    const Property& property = PROPERTIES[number];
    std::vector<Clip::Key> keys = ReadKeys(in);
    // Channels without keys are dropped, here and in ReadSlotChannels, so each channel in a clip
    // has at least one key.
    if (keys.empty()) continue;
    const float setup = rig.bones[bone].setup.*property.member;
    // Done once here, so that playing a clip needs no setup pose: a setup x of 10 with a key of 5
    // is stored as 15, a setup scaleX of 2 with a key of 1.5 as 3.
    for (Clip::Key& key : keys) key.value = property.multiplies ? setup * key.value : setup + key.value;
    clip.bones.push_back({bone, property.member, std::move(keys)});
  }
}

void ReadSlotChannels(const Rig& rig, FigureBytes& in, Clip& clip) {
  const int slot = rig.FindSlot(in.Text());
  if (auto keys = ReadKeys(in); !keys.empty()) clip.alphas.push_back({slot, std::move(keys)});
  std::vector<Clip::Key> swaps(in.Count());
  for (Clip::Key& swap : swaps) {
    const float time = in.Number();
    // The index travels as a float to share Key with the other channels, and is exact up to
    // 16777216. Unset makes each swap a step, as a value between two indexes would mean nothing.
    swap = {time, static_cast<float>(ReadAttachment(rig, slot, in.Text())), Ease::Unset};
  }
  if (!swaps.empty()) clip.attachments.push_back({slot, std::move(swaps)});
}

Clip ReadClip(const Rig& rig, FigureBytes& in, std::string_view name) {
  Clip clip{std::string(name), in.Number()};
  for (std::size_t bones = in.Count(); bones > 0; --bones) ReadBoneChannels(rig, in, clip);
  for (std::size_t slots = in.Count(); slots > 0; --slots) ReadSlotChannels(rig, in, clip);
  clip.events.resize(in.Count());
  for (Clip::NamedEvent& event : clip.events) {
    event.time = in.Number();
    event.name = in.Text();
  }
  // Stable, so events at the same time keep the file's order, which is also the order in which
  // Track::FireEvents raises them.
  std::ranges::stable_sort(clip.events, {}, &Clip::NamedEvent::time);
  return clip;
}

SpritePtr LoadPicture(const Rig& rig, std::string_view path) {
  try {
    return Sprite::Load(path);
  } catch (const EngineError& error) {
    throw EngineError(fmt::format("{} shows a picture that is not there: {}", rig.path, error.what()));
  }
}

// Numbers the attachments as it meets them, then fills each skin's gaps from the default one.
void ReadSkins(Rig& rig, FigureBytes& in) {
  for (std::size_t skins = in.Count(); skins > 0; --skins) {
    Rig::Skin& parts = rig.skins[std::string(in.Text())];
    for (std::size_t slots = in.Count(); slots > 0; --slots) {
      auto& indexes = rig.slots[rig.FindSlot(in.Text())].attachments;
      for (std::size_t count = in.Count(); count > 0; --count) {
        // A name that an earlier skin gave this slot keeps its number, so one index finds the
        // matching part in every skin. The same name in two slots gets two numbers, since each
        // slot has its own map.
        const auto [index, isNew] = indexes.try_emplace(std::string(in.Text()), rig.attachmentCount);
        if (isNew) ++rig.attachmentCount;
        // The count only grows, so this never cuts parts off. Skins read earlier may stay shorter
        // until the loop at the end evens them out.
        parts.resize(rig.attachmentCount);
        const SpritePtr sprite = LoadPicture(rig, in.Text());
        parts[index->second] = {sprite, ReadPose(in).ToAffine()};
      }
    }
  }
  // Makes a default skin, if only an empty one, where the file has none, so looking it up can't
  // fail later.
  Rig::Skin& fallback = rig.skins[std::string(Rig::DEFAULT_SKIN)];
  fallback.resize(rig.attachmentCount);
  for (auto& [name, parts] : rig.skins) {
    parts.resize(rig.attachmentCount);
    for (int i = 0; i < rig.attachmentCount; ++i) {
      // A part that the default skin lacks as well keeps its null sprite, and drawing passes over
      // it.
      if (!parts[i].sprite) parts[i] = fallback[i];
    }
  }
}

void Read(Rig& rig, FigureBytes& in) {
  in.Start(MAGIC);
  const float left = in.Number(), bottom = in.Number(), right = in.Number(), top = in.Number();
  rig.bounds = {{left, bottom}, {right, top}};
  rig.bones.resize(in.Count());
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    Rig::Bone& bone = rig.bones[i];
    bone.name = in.Text();
    // With `i` as the limit, bone 0 has to be a root and bone 3 may hang from 0, 1 or 2. That
    // rules out cycles.
    bone.parent = in.Index(i, true);  // parents come first
    bone.setup = ReadPose(in);
  }

  std::vector<std::string_view> attachments;  // each slot's in the setup pose, once the skins have numbered them
  rig.slots.resize(in.Count());
  for (Rig::Slot& slot : rig.slots) {
    slot.name = in.Text();
    slot.bone = in.Index(rig.bones.size());
    attachments.push_back(in.Text());
    slot.setup.alpha = in.Number();
  }
  ReadSkins(rig, in);
  for (int i = 0; i < std::ssize(rig.slots); ++i)
    rig.slots[i].setup.attachment = ReadAttachment(rig, i, attachments[i]);
  for (std::size_t clips = in.Count(); clips > 0; --clips) {
    const std::string_view name = in.Text();
    // A later clip of the same name replaces the earlier one.
    rig.clips[std::string(name)] = ReadClip(rig, in, name);
  }
  in.End();
}

}  // namespace

Rig::Rig(std::string path, std::string_view file) : path(std::move(path)) {
  // Takes the member, because the parameter of the same name has been moved from. FigureBytes
  // keeps a reference to it.
  FigureBytes in(this->path, file);
  Read(*this, in);
}

int Rig::FindBone(std::string_view name) const { return IndexByName(*this, bones, "bone", name); }

int Rig::FindSlot(std::string_view name) const { return IndexByName(*this, slots, "slot", name); }

int Rig::FindAttachment(int slot, std::string_view name) const {
  // `slot` is not checked, so it has to come from FindSlot or from a loop over the slots.
  return ValueByName(*this, slots[slot].attachments, "attachment", name);
}

const Rig::Skin& Rig::FindSkin(std::string_view name) const { return ValueByName(*this, skins, "skin", name); }

const Clip& Rig::FindClip(std::string_view name) const { return ValueByName(*this, clips, "animation", name); }
