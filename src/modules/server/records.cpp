/*
 * Turns a JSON answer into a typed record. Decode parses the text and hands it to ReadValue, which
 * checks a value's kind by the type of the field it is meant for. For a record it calls the
 * matching ReadFields, whose Reader comes back to ReadValue for each key it finds. A mismatch
 * throws from Expect and ends the whole read, and Decode turns that into an empty result, so a
 * caller gets no half-filled record.
 */
#include "modules/server/records.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace Dravo::Module::Server {
namespace {

using Json = nlohmann::json;

void Expect(bool holds) {
  if (!holds) throw std::invalid_argument("a value of the wrong kind");
}

// A JSON object, read field by field.
class Reader {
 public:
  // Kept by reference, so a Reader must not outlive the JSON it reads.
  explicit Reader(const Json& object) : _object(object) { Expect(object.is_object()); }

  template <class T>
  void operator()(const char* key, T& field) const;

 private:
  const Json& _object;
};

void ReadFields(const Reader& read, StatusInfo& record) {
  read("use_banner", record.use_banner);
  read("use_interstitial", record.use_interstitial);
  read("language", record.language);
  read("version", record.version);
  read("version_code", record.version_code);
  read("active", record.active);
}

void ReadFields(const Reader& read, Youtube& record) {
  read("link", record.link);
  read("img", record.img);
}

void ReadFields(const Reader& read, MoreInfo& record) {
  read("view_order", record.view_order);
  read("package", record.package);
  read("apple_id", record.apple_id);
  read("icon", record.icon);
}

void ReadFields(const Reader& read, Popup& record) {
  read("view_order", record.view_order);
  read("package", record.package);
  read("apple_id", record.apple_id);
  read("img_text", record.img_text);
  read("img_url", record.img_url);
  read("img", record.img);
  read("fix_date", record.fix_date);
}

void ReadFields(const Reader& read, AffiliateEvent& record) {
  read("tbl_key", record.tbl_key);
  read("event_name", record.event_name);
  read("interval", record.interval);
  read("event_link", record.event_link);
  read("img_url", record.img_url);
  read("btn_text", record.btn_text);
  read("fix_date", record.fix_date);
}

void ReadFields(const Reader& read, InitResponse& record) {
  read("os", record.os);
  read("status_info", record.status_info);
  read("youtube_info", record.youtube_info);
  read("more_info", record.more_info);
  read("event_info", record.event_info);
  read("popup_list", record.popup_list);
  read("popup_period", record.popup_period);
  read("review_period", record.review_period);
  read("time", record.time);
}

void ReadFields(const Reader& read, LogResponse& record) { read("data", record.data); }

// Some servers write a whole number as a real, such as 1.0; one with a fraction stays wrong.
template <class T>
T IntegralValue(double real) {
  static_assert(std::is_signed_v<T>);
  // Both ends are powers of two, and so exact as reals.
  constexpr double LOWEST = static_cast<double>(std::numeric_limits<T>::min());
  // The upper end is -LOWEST and is itself excluded, because the greatest value of a 64-bit T has
  // no exact double. For a 32-bit int, 1.0 gives 1, while 1.5 and 2147483648.0 throw.
  Expect(std::isfinite(real) && std::trunc(real) == real && real >= LOWEST && real < -LOWEST);
  return static_cast<T>(real);
}

template <class T>
void ReadValue(const Json& json, T& value) {
  if constexpr (std::is_integral_v<T>) {
    if (json.is_number_float()) {
      value = IntegralValue<T>(json.get<double>());
      return;
    }
    Expect(json.is_number_integer());
    // The parser keeps non-negative whole numbers as unsigned, so each kind is tested in its own
    // type before it is narrowed: 3000000000 for a 32-bit field throws instead of wrapping.
    Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                     : std::in_range<T>(json.get<std::int64_t>()));
    value = json.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    Expect(json.is_string());
    value = json.get<std::string>();
  } else {
    ReadFields(Reader(json), value);
  }
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& list) {
  Expect(json.is_array());
  // Each item is built in place and filled there. A null item is not passed over, as a null field
  // is: it fails the read.
  for (const Json& item : json) ReadValue(item, list.emplace_back());
}

template <class T>
void Reader::operator()(const char* key, T& field) const {
  const auto entry = _object.find(key);
  // A null counts as absent, so the field keeps the default it was built with.
  if (entry != _object.end() && !entry->is_null()) ReadValue(*entry, field);
}

}  // namespace

template <class Record>
std::optional<Record> Decode(std::string_view json) {
  try {
    Record record;
    // With exceptions off, bad text yields a discarded value, which is no object, so Reader's
    // Expect refuses it.
    ReadValue(Json::parse(json, nullptr, /*allow_exceptions=*/false), record);
    return record;
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

// The template's body is here, so a further record type needs its own line, and a ReadFields
// above.
template std::optional<InitResponse> Decode(std::string_view);
template std::optional<LogResponse> Decode(std::string_view);

}  // namespace Dravo::Module::Server
