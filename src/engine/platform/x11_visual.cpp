/*
 * Reads the default screen's depth over a brief connection, closed on every return, and looks for
 * a TrueColor visual only when that depth is unsuitable.
 */
#include "engine/platform/x11_visual.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include <memory>

std::optional<std::string> ShallowerX11Visual() {
  const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) return std::nullopt;
  const int screen = DefaultScreen(display.get());
  const int depth = DefaultDepth(display.get(), screen);
  // A depth of 16 or 24 ends here; 30 goes on to the search.
  if (depth <= 24 || depth == 32) return std::nullopt;
  for (const int shallower : {24, 32}) {
    XVisualInfo visual;
    if (XMatchVisualInfo(display.get(), screen, shallower, TrueColor, &visual)) {
      return fmt::format("{:#x}", visual.visualid);
    }
  }
  return std::nullopt;
}
