#pragma once

// Lets scene data name the sound module's components.
void RegisterSoundComponents();
