#pragma once

namespace Dravo::Module::Core {

// How the modules learn the chosen language. The game installs it; until then all is English.
struct LanguageProvider {
  static inline bool (*IsKorean)() = [] { return false; };
};

}  // namespace Dravo::Module::Core
