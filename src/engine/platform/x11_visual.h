#pragma once

#include <optional>
#include <string>

// Where the X display's own visual is deeper than the 24 or 32 bits a pixel in which SDL shows frames, as on a
// display of 30 bits, the visual of 24 bits, or else of 32, that a window should take: its id, as SDL's hint for
// the window's visual takes it. Nothing where the display's own visual will do, or there is no X display. For the
// engine's own use.
std::optional<std::string> ShallowerX11Visual();
