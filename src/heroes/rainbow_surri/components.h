#pragma once

// Lets scene data name Rainbow Surri's components.
void RegisterRainbowSurri();
