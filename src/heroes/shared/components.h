#pragma once

// Lets scene data name the components that several heroes use.
void RegisterSharedHeroComponents();
