#pragma once

// Lets scene data name the core's components.
void RegisterCoreComponents();
