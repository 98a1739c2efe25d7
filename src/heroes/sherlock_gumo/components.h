#pragma once

// Lets scene data name Detective Gumo's components.
void RegisterSherlockGumo();
