#pragma once

// Lets scene data name the shell's components.
void RegisterShellComponents();
