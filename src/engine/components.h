#pragma once

// Lets scene data name the engine's components.
void RegisterEngineComponents();
