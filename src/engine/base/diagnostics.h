#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/base/log.h"

class Component;

// What tools and tests may watch.
namespace Diagnostics {

inline Event<Log::Level, std::string_view> logged;
inline Event<std::string_view> faulted;
inline Event<const Component&> componentStarted;

}  // namespace Diagnostics
