#pragma once

// Lets scene data name Night Gumo's components.
void RegisterBatGumo();
