/*
 * Keeps the player's values as a JSON object in memory and writes all of it back after a change.
 * Setters only mark the store as changed; SaveChanges turns that mark into a write. Open comes
 * first, since it replaces the whole store.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/files.h"

namespace {

using Json = nlohmann::json;

constexpr std::string_view FILE_NAME = "preferences.json";
constexpr std::string_view DAMAGED_FILE_NAME = "preferences.damaged.json";
constexpr double RETRY_SECONDS = 2;  // after a save that failed

struct Store {
  std::filesystem::path file;
  Json values = Json::object();
  bool hasChanged = false;
  bool lastSaveFailed = false;
  double retryAt = 0;  // unscaled seconds
} store;

void Set(std::string_view key, Json value) {
  Json& stored = store.values[std::string(key)];
  // A new key starts as null, which differs from any string or number, so its first value counts
  // as a change. Setting an equal value again causes no write.
  if (stored == value) return;
  stored = std::move(value);
  store.hasChanged = true;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return store.values.contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const auto value = store.values.find(key);
  // A value of another type gives the fallback, where get would throw.
  return value != store.values.end() && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const auto value = store.values.find(key);
  return value != store.values.end() && value->is_number_integer() ? value->get<int>() : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, value); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::DeleteKey(std::string_view key) {
  if (store.values.erase(std::string(key)) > 0) store.hasChanged = true;
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) {
  const Json::object_t& values = store.values.get_ref<const Json::object_t&>();
  std::vector<std::string> keys;
  // The keys are sorted, so matches lie side by side: among "a", "level.1", "level.2" and "music",
  // the prefix "level." starts at the second and stops at "music".
  for (auto entry = values.lower_bound(std::string(prefix)); entry != values.end(); ++entry) {
    if (!entry->first.starts_with(prefix)) break;
    keys.push_back(entry->first);
  }
  return keys;
}

void Preferences::Save() {
  if (store.file.empty() || !(store.hasChanged || store.lastSaveFailed)) return;
  // Strings that are not valid UTF-8 are written with replacement characters; by default dump
  // would throw.
  const bool saved = Files::Write(store.file, store.values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
  // Only the first of several failures in a row is logged.
  if (!saved && !store.lastSaveFailed) Log::Warning("cannot save the preferences to {}", store.file.string());
  // Cleared even after a failure, as lastSaveFailed now keeps the write pending. Otherwise
  // SaveChanges would try again in every frame.
  store.hasChanged = false;
  store.lastSaveFailed = !saved;
  store.retryAt = Time::Unscaled() + RETRY_SECONDS;
}

void Preferences::SaveChanges() {
  // After a failure at 10 seconds the next try waits until 12, unless a value changes before then.
  if (store.hasChanged || (store.lastSaveFailed && Time::Unscaled() >= store.retryAt)) Save();
}

void Preferences::Open(const std::filesystem::path& folder) {
  store = {};
  // The empty file path left in the store makes Save return at once.
  if (folder.empty()) return;
  store.file = folder / FILE_NAME;
  Files::RemoveStaleTemporaries(folder);
  const std::optional<std::string> text = Files::Read(store.file);
  std::error_code error;
  // A missing file is an ordinary first start and gets no warning.
  if (!text && !std::filesystem::exists(store.file, error)) return;

  // Parsing without exceptions gives a discarded value for bad text, which is no object. Valid
  // JSON of another kind, such as a list, counts as damaged too.
  if (Json values = Json::parse(text.value_or(""), nullptr, false); values.is_object()) {
    store.values = std::move(values);
    return;
  }
  Log::Warning("{} is damaged; starting with the defaults", store.file.string());
  // Moved away before the next save can overwrite it.
  std::filesystem::rename(store.file, folder / DAMAGED_FILE_NAME, error);
}
