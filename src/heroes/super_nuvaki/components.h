#pragma once

// Lets scene data name Super Nuvaki's components.
void RegisterSuperNuvaki();
