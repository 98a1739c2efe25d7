#pragma once

#include <optional>
#include <vector>

#include "core/constants.h"
#include "engine/base/math.h"

// What the main scene's two components keep across scenes. They inherit from these structs, so the
// toolkit can read the state without knowing the shell. None of it is saved.

struct CarouselState {
  // As in a new process, and after a change of language.
  static void ResetCarousel() {
    EcurrentHeroType = EheroType::SuperNuvaki;
    beforeIdx = 0;
    _characterInOrderList.reset();
    _savedPosition.reset();
  }

  static inline EheroType EcurrentHeroType = EheroType::SuperNuvaki;
  static inline int beforeIdx = 0;                                      // the leftmost figure
  static inline std::optional<std::vector<int>> _characterInOrderList;  // the figures from left to right
  static inline std::optional<std::vector<Vec2>> _savedPosition;        // where each stood when a hero was started
};

struct MainSceneState {
  static void ResetMainScene() {
    isPopupState = _firstStarted = _languageChanged = false;
    _touchDragBlock = true;
  }

  static inline bool isPopupState = false;
  static inline bool _firstStarted = false;     // the main scene has been entered before
  static inline bool _languageChanged = false;  // until the title picture that follows has ended
  static inline bool _touchDragBlock = true;    // until the first title picture has ended
};
