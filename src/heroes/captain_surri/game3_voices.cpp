/*
 * Picks one of three sets of sounds by the digit in a name: 0 or 1 gives SMALL, 2 or 3 gives BIG,
 * and anything else KING.
 */
#include "heroes/captain_surri/game3_voices.h"

namespace {

constexpr EnemyVoices SMALL{"narr_captainsurri_game3_06", "narr_captainsurri_game3_08", "narr_captainsurri_game3_07",
                            "eff_game2_explisions1"};
constexpr EnemyVoices BIG{"narr_captainsurri_game3_09", "narr_captainsurri_game3_12", "narr_captainsurri_game3_11",
                          "eff_game2_explisions2"};
constexpr EnemyVoices KING{"narr_captainsurri_game3_14", "", "narr_captainsurri_game3_16", "eff_game2_explisions3"};

}  // namespace

const EnemyVoices& EnemyVoices::Of(std::string_view name) {
  // Searches the whole name, so "CaptainSurri_EnemyMissile2" finds BIG. A prefix with a digit of
  // its own would upset this.
  if (name.find_first_of("01") != std::string_view::npos) return SMALL;
  return name.find_first_of("23") != std::string_view::npos ? BIG : KING;
}
