#pragma once

#include "toolkit/effects/particles.h"

// How the particles of one run follow each other, and what each of them does.
struct ParticleStyle {
  // Not for the Animation type, which makes no particles.
  static ParticleStyle Of(const Particles::Settings& settings);

  // Starts the tweens of a particle that lies, invisible, on the touch point. Returns its life in seconds.
  float (*launch)(const Particles::Settings& settings, Node& particle, int index);

  float spacing = 0;       // seconds from one particle to the next
  bool isStacked = false;  // each is drawn over the one before
  bool isFan = false;      // there are only YOYO_FIXED_COUNT places
};
