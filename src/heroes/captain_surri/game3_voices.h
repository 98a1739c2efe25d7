#pragma once

#include <string_view>

// How one of the five enemies sounds.
struct EnemyVoices {
  // An enemy is named after its number, and the name of its missile holds that number too.
  static const EnemyVoices& Of(std::string_view name);

  std::string_view hurt, defeated, missileHit, explosion;  // the king is defeated without a word
};
