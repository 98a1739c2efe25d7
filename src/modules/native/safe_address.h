#pragma once

#include <string>

namespace Dravo::Module::Native {

// Whether an address may be shown: http, https or one of the game's own pages. A refusal is logged.
bool MayOpen(const std::string& url);

}  // namespace Dravo::Module::Native
