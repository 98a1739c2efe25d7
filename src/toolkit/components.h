#pragma once

// Lets scene data name the toolkit's components.
void RegisterToolkitComponents();
