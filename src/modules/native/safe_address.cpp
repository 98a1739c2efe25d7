/*
 * Decides whether an address may be opened, from its form or the configured legal pages.
 */
#include "modules/native/safe_address.h"

#include "engine/base/log.h"
#include "engine/net/web_request.h"
#include "modules/common/settings.h"

namespace Dravo::Module::Native {

bool MayOpen(const std::string& url) {
  // Compares whole strings, so a page's address with anything appended doesn't match.
  const auto isAmong = [&](const Settings::Pages& pages) { return url == pages.service || url == pages.privacy; };
  const Settings& settings = Settings::Current();
  if (IsWebAddress(url) || isAmong(settings.koreanPages) || isAmong(settings.englishPages)) return true;
  Log::Error("not a web address: {}", url);
  return false;
}

}  // namespace Dravo::Module::Native
