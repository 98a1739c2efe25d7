/*
 * Fills a Settings from YAML documents. ApplySettings looks up each entry's key in one table,
 * whose reader checks the value and stores it; a bad value fails on the entry itself, which knows
 * its place in the document. LoadSettings does this for the shipped document and then, if there is
 * one, for the player's file.
 */
#include "app/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/base/fault.h"
#include "engine/net/web_request.h"
#include "engine/platform/files.h"
#include "engine/resources/resources.h"

namespace {

constexpr int LAST_PORT = 65535;

// Takes an unsigned char because isalnum is undefined for negative values, which bytes of UTF-8
// text can be as plain char.
bool IsPlain(unsigned char letter, std::string_view punctuation) {
  return std::isalnum(letter) || punctuation.find(static_cast<char>(letter)) != std::string_view::npos;
}

// Escapes byte by byte: a space becomes %20, and a letter of several UTF-8 bytes becomes several
// escapes. Slashes stay, as they separate the folders.
std::string FileAddress(const std::filesystem::path& file) {
  std::string address = "file://";
  for (const unsigned char letter : std::filesystem::absolute(file).string()) {
    address += IsPlain(letter, "/._-") ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
  }
  return address;
}

// A key with nothing after it counts as empty text.
std::string ReadText(const Data& value) { return value.Is(Data::Kind::Null) ? "" : value.AsText(); }

// Refuses colons and slashes, so a host cannot bring along a scheme, port or path. An empty name
// passes.
std::string ReadName(const Data& value, std::string_view expected) {
  std::string name = ReadText(value);
  if (!std::ranges::all_of(name, [](char letter) { return IsPlain(letter, "._-"); })) value.Fail(expected);
  return name;
}

// Both bounds are allowed: for the port, 1 and 65535 pass, while 0 and 65536 fail.
int ReadNumber(const Data& value, int least, int most) {
  const int number = value.AsInt();
  if (number < least || number > most)
    value.Fail(fmt::format("{} must lie between {} and {}", value.Key(), least, most));
  return number;
}

std::string ReadWebAddress(const Data& value) {
  std::string address = ReadText(value);
  if (!address.empty() && !IsWebPage(address)) value.Fail(value.Key() + " must be empty, or an http or https address");
  return address;
}

// A web address is kept as written; anything else is looked up among the resources and turned into
// a file address.
std::string ReadPage(const Data& value) {
  if (IsWebPage(value.AsText())) return value.AsText();
  const std::filesystem::path file = Resources::Locate(value.AsText());
  std::error_code unreadable;  // such as a name too long for the system
  // With an error code this returns false instead of throwing, so the failure below can name the
  // setting.
  if (!std::filesystem::is_regular_file(file, unreadable)) {
    value.Fail(value.Key() + " must be an http or https address, or a page that ships with the game");
  }
  return FileAddress(file);
}

struct Setting {
  std::string_view key;
  void (*read)(Settings& settings, const Data& value);
};

// The lambdas capture nothing, so they convert to plain function pointers. A new setting needs one
// more row.
constexpr Setting SETTINGS[] = {
    {"serverHost", [](auto& to, auto& value) { to.serverHost = ReadName(value, "expected a host's bare name"); }},
    {"serverPort", [](auto& to, auto& value) { to.serverPort = ReadNumber(value, 1, LAST_PORT); }},
    {"applicationId", [](auto& to, auto& value) { to.applicationId = ReadName(value, "expected an identifier"); }},
    {"versionCode",
     [](auto& to, auto& value) { to.versionCode = ReadNumber(value, 0, std::numeric_limits<int>::max()); }},
    {"storeAddress", [](auto& to, auto& value) { to.storeAddress = ReadWebAddress(value); }},
    {"bannerId", [](auto& to, auto& value) { to.bannerId = ReadText(value); }},
    {"interstitialId", [](auto& to, auto& value) { to.interstitialId = ReadText(value); }},
    {"serviceUrlKo", [](auto& to, auto& value) { to.koreanPages.service = ReadPage(value); }},
    {"serviceUrlEn", [](auto& to, auto& value) { to.englishPages.service = ReadPage(value); }},
    {"privacyUrlKo", [](auto& to, auto& value) { to.koreanPages.privacy = ReadPage(value); }},
    {"privacyUrlEn", [](auto& to, auto& value) { to.englishPages.privacy = ReadPage(value); }},
};

}  // namespace

// Entries are applied in order, so when one fails, those before it have already changed
// `settings`.
void ApplySettings(const Data& document, Settings& settings) {
  for (const Data& entry : document.Entries()) {
    const Setting* setting = std::ranges::find(SETTINGS, entry.Key(), &Setting::key);
    // An unknown key is an error, so a misspelt one cannot go unnoticed.
    if (setting == std::end(SETTINGS)) entry.Fail("there is no setting " + entry.Key());
    setting->read(settings, entry);
  }
}

Settings LoadSettings(const std::filesystem::path& overrides) {
  Settings settings;
  // The shipped values go in first. A file that holds only serverPort changes the port and leaves
  // the rest as shipped.
  ApplySettings(Resources::Document("DataAssets/Etc/Settings"), settings);
  if (overrides.empty()) return settings;

  const std::optional<std::string> text = Files::Read(overrides);
  if (!text) throw EngineError("cannot read the settings file " + overrides.string());
  // The path goes along as the document's name for error messages.
  ApplySettings(Data::Parse(*text, overrides.string()), settings);
  return settings;
}
