#include "engine/skeleton/rig.h"

#include <fmt/core.h>

#include "engine/base/fault.h"
#include "engine/resources/json_tree.h"

namespace {

using Json = JsonTree;

struct Property {
  const char* name;
  float BonePose::*member;
  bool multiplies;  // else a key is added to the setup pose
};

constexpr Property PROPERTIES[] = {
    {"x", &BonePose::x, false},          {"y", &BonePose::y, false},          {"rotation", &BonePose::rotation, false},
    {"scaleX", &BonePose::scaleX, true}, {"scaleY", &BonePose::scaleY, true},
};

[[noreturn]] void ThrowDamaged(const Rig& rig, std::string_view what) {
  throw EngineError(fmt::format("{} is damaged: {}", rig.path, what));
}

int ReadInt(const Rig& rig, const Json& value) {
  const std::optional<int> number = IntOf(value);
  if (!number) ThrowDamaged(rig, "expected a whole number of a sane size");
  return *number;
}

[[noreturn]] void ThrowMissing(const Rig& rig, std::string_view kind, std::string_view name) {
  throw EngineError(fmt::format("{} has no {} \"{}\"", rig.path, kind, name));
}

template <class List>
int IndexByName(const Rig& rig, const List& list, std::string_view kind, std::string_view name) {
  const auto found = std::ranges::find(list, name, &List::value_type::name);
  if (found == list.end()) ThrowMissing(rig, kind, name);
  return static_cast<int>(found - list.begin());
}

template <class Map>
const auto& ValueByName(const Rig& rig, const Map& map, std::string_view kind, std::string_view name) {
  const auto found = map.find(name);
  if (found == map.end()) ThrowMissing(rig, kind, name);
  return found->second;
}

// A member that may be left out; null then, which lists nothing.
const Json& Member(const Json& object, const char* name) {
  static const Json NOTHING;
  const auto found = object.find(name);
  return found == object.end() ? NOTHING : *found;
}

BonePose ReadPlacement(const Json& json) {
  BonePose pose;
  for (const Property& property : PROPERTIES) pose.*property.member = json.value(property.name, pose.*property.member);
  return pose;
}

int ReadAttachment(const Rig& rig, int slot, const Json& name) {
  return name.is_null() ? NO_ATTACHMENT : rig.FindAttachment(slot, name.get<std::string>());
}

std::vector<Clip::Key> ReadKeys(const Rig& rig, const Json& json) {
  std::vector<Clip::Key> keys;
  keys.reserve(json.size());
  for (const Json& key : json) {
    const int ease = ReadInt(rig, key.at(2));
    if (ease < 0 || ease > static_cast<int>(Ease::InOutFlash)) ThrowDamaged(rig, fmt::format("no curve is {}", ease));
    keys.push_back({key.at(0), key.at(1), static_cast<Ease>(ease)});
  }
  return keys;
}

void ReadBoneChannels(const Rig& rig, int bone, const Json& json, Clip& clip) {
  for (const Property& property : PROPERTIES) {
    std::vector<Clip::Key> keys = ReadKeys(rig, Member(json, property.name));
    if (keys.empty()) continue;
    const float setup = rig.bones[bone].setup.*property.member;
    for (Clip::Key& key : keys) key.value = property.multiplies ? setup * key.value : setup + key.value;
    clip.bones.push_back({bone, property.member, std::move(keys)});
  }
}

void ReadSlotChannels(const Rig& rig, int slot, const Json& json, Clip& clip) {
  if (auto keys = ReadKeys(rig, Member(json, "alpha")); !keys.empty()) clip.alphas.push_back({slot, std::move(keys)});
  std::vector<Clip::Key> swaps;
  for (const Json& key : Member(json, "attachment")) {
    swaps.push_back({key.at(0), static_cast<float>(ReadAttachment(rig, slot, key.at(1))), Ease::Unset});
  }
  if (!swaps.empty()) clip.attachments.push_back({slot, std::move(swaps)});
}

Clip ReadClip(const Rig& rig, const std::string& name, const Json& json) {
  Clip clip{name, json.at("duration")};
  for (const auto& bone : Member(json, "bones").items()) {
    ReadBoneChannels(rig, rig.FindBone(bone.key()), bone.value(), clip);
  }
  for (const auto& slot : Member(json, "slots").items()) {
    ReadSlotChannels(rig, rig.FindSlot(slot.key()), slot.value(), clip);
  }
  for (const Json& event : Member(json, "events")) clip.events.push_back({event.at(0), event.at(1)});
  std::ranges::stable_sort(clip.events, {}, &Clip::NamedEvent::time);
  return clip;
}

// Numbers the attachments as it meets them, then fills each skin's gaps from the default one.
void ReadSkins(Rig& rig, const Json& json) {
  for (const auto& skin : json.items()) {
    Rig::Skin& parts = rig.skins[skin.key()];
    for (const auto& slot : skin.value().items()) {
      auto& indexes = rig.slots[rig.FindSlot(slot.key())].attachments;
      for (const auto& part : slot.value().items()) {
        const auto [index, isNew] = indexes.try_emplace(part.key(), rig.attachmentCount);
        if (isNew) ++rig.attachmentCount;
        parts.resize(rig.attachmentCount);
        parts[index->second] = {Sprite::Load(part.value().at("picture").get<std::string>()),
                                ReadPlacement(part.value()).ToAffine()};
      }
    }
  }
  Rig::Skin& fallback = rig.skins[std::string(Rig::DEFAULT_SKIN)];
  fallback.resize(rig.attachmentCount);
  for (auto& [name, parts] : rig.skins) {
    parts.resize(rig.attachmentCount);
    for (int i = 0; i < rig.attachmentCount; ++i) {
      if (!parts[i].sprite) parts[i] = fallback[i];
    }
  }
}

void Read(Rig& rig, const Json& json) {
  const Json& bounds = json.at("bounds");
  rig.bounds = {{bounds.at(0).get<float>(), bounds.at(1).get<float>()},
                {bounds.at(2).get<float>(), bounds.at(3).get<float>()}};
  for (const Json& bone : json.at("bones")) {
    rig.bones.push_back({bone.at("name"), ReadInt(rig, bone.at("parent")), ReadPlacement(bone)});
    // A bone is placed after its parent.
    if (rig.bones.back().parent >= std::ssize(rig.bones) - 1) ThrowDamaged(rig, "a bone comes before its parent");
  }

  const Json& slots = json.at("slots");
  for (const Json& slot : slots) {
    rig.slots.push_back({slot.at("name"), ReadInt(rig, slot.at("bone")), {.alpha = slot.value("alpha", 1.0f)}});
    const int bone = rig.slots.back().bone;
    if (bone < 0 || bone >= std::ssize(rig.bones)) ThrowDamaged(rig, fmt::format("a slot is on bone {}", bone));
  }
  ReadSkins(rig, json.at("skins"));
  for (int i = 0; i < std::ssize(rig.slots); ++i) {
    rig.slots[i].setup.attachment = ReadAttachment(rig, i, Member(slots[i], "attachment"));
  }
  for (const auto& clip : json.at("clips").items()) rig.clips[clip.key()] = ReadClip(rig, clip.key(), clip.value());
}

}  // namespace

Rig::Rig(std::string path, const std::string& json) : path(std::move(path)) {
  const TreeMemory memory;  // for the tree that the rig is made from
  try {
    Read(*this, Json::parse(json));
  } catch (const Json::exception& error) {
    ThrowDamaged(*this, error.what());
  }
}

int Rig::FindBone(std::string_view name) const { return IndexByName(*this, bones, "bone", name); }

int Rig::FindSlot(std::string_view name) const { return IndexByName(*this, slots, "slot", name); }

int Rig::FindAttachment(int slot, std::string_view name) const {
  return ValueByName(*this, slots[slot].attachments, "attachment", name);
}

const Rig::Skin& Rig::FindSkin(std::string_view name) const { return ValueByName(*this, skins, "skin", name); }

const Clip& Rig::FindClip(std::string_view name) const { return ValueByName(*this, clips, "animation", name); }
