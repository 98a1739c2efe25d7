#pragma once

// Lets scene data name Robo Nuvaki's components.
void RegisterIronNuvaki();
