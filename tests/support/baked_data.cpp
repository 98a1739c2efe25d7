/*
 * Returns the folder that the BAKED_DATA macro fixed at build time.
 */
#include "support/baked_data.h"

const char* BakedDataFolder() { return BAKED_DATA; }
