#include "engine/platform/window.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <bit>
#include <cstdlib>

#include "engine/base/fault.h"
#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/pointer_feed.h"
#include "engine/platform/x11_visual.h"
#include "engine/render/camera.h"
#include "engine/render/gl_painter.h"
#include "engine/render/raster.h"
#include "engine/render/software_painter.h"

namespace {

constexpr glm::ivec2 USUAL_SIZE{1280, 720};
constexpr glm::ivec2 SMALLEST_SIZE{320, 180};

[[noreturn]] void Fail(std::string_view what) {
  const std::string_view why = SDL_GetError();
  throw EngineError(why.empty() ? std::string(what) : fmt::format("{}: {}", what, why));
}

// The largest 16:9 rectangle, centred.
PixelRect ViewportIn(glm::ivec2 surface) {
  const float scale =
      std::min(static_cast<float>(surface.x) / SCREEN_SIZE.x, static_cast<float>(surface.y) / SCREEN_SIZE.y);
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(SCREEN_SIZE * scale)), 1);
  return {(surface.x - size.x) / 2, (surface.y - size.y) / 2, size.x, size.y};
}

// On a display deeper than SDL shows frames in, a window of the display's own visual stays black, or shows the
// driver's frames garbled; one of 24 or 32 bits is shown as the display's own. SDL names the format of every
// display that it can show frames on, so only one whose format it does not know is asked for another visual,
// which takes a connection of its own to the display.
void TakeShallowerVisual() {
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.format != SDL_PIXELFORMAT_UNKNOWN) return;
  if (const std::optional<std::string> visual = ShallowerX11Visual()) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, visual->c_str());
    Log::Info("the display's own visual is deeper than the window's frames, so the window takes visual {}", *visual);
  }
}

// SDL's video subsystem, for as long as this lives.
struct Video {
  explicit Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // without a driver, probing GLX ends the process unexplained
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The game's own frames go straight to the display, not through a driver that SDL would start for them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would poll for the signal
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");

    // Without a display, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11") TakeShallowerVisual();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw EngineError("there is no display to open a window on");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

SDL_Window* Open(const WindowOptions& options, bool withOpenGl) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  // Hidden until the painter is known to work, so that a window that cannot be drawn in is never seen.
  Uint32 flags =
      (withOpenGl ? SDL_WINDOW_OPENGL : 0) | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        USUAL_SIZE.x, USUAL_SIZE.y, flags);
  if (!window) Fail(withOpenGl ? "cannot open a window with OpenGL ES 2" : "cannot open a window");
  SDL_SetWindowMinimumSize(window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
  return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("cannot start OpenGL ES 2");
  SDL_GL_SetSwapInterval(1);
  return context;
}

// Bits of red, green and blue, as "8-8-8".
std::string ChannelBits(int red, int green, int blue) { return fmt::format("{}-{}-{}", red, green, blue); }

// A driver may draw in more bits a channel than the window's pixels hold, as on a display of 16 bits a pixel, and
// then show its frames garbled.
void RequireWindowDepth(SDL_Window* window) {
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  int bits = 0;
  Uint32 red = 0, green = 0, blue = 0, alpha = 0;
  if (format == SDL_PIXELFORMAT_UNKNOWN || !SDL_PixelFormatEnumToMasks(format, &bits, &red, &green, &blue, &alpha)) {
    return;
  }
  std::array<GLint, 3> drawn{};
  glGetIntegerv(GL_RED_BITS, &drawn[0]);
  glGetIntegerv(GL_GREEN_BITS, &drawn[1]);
  glGetIntegerv(GL_BLUE_BITS, &drawn[2]);
  const std::array<int, 3> shown{std::popcount(red), std::popcount(green), std::popcount(blue)};
  for (std::size_t channel = 0; channel < shown.size(); ++channel) {
    if (drawn[channel] > shown[channel]) {
      throw EngineError(fmt::format("OpenGL ES 2 draws in {} bits but the window shows {}",
                                    ChannelBits(drawn[0], drawn[1], drawn[2]),
                                    ChannelBits(shown[0], shown[1], shown[2])));
    }
  }
}

template <class Function>
Function* EglFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// Asks the surface to keep its pixels when shown, so that a frame need only be drawn where it changed.
bool KeepsPixels() {
  auto* currentDisplay = EglFunction<decltype(eglGetCurrentDisplay)>("eglGetCurrentDisplay");
  auto* currentSurface = EglFunction<decltype(eglGetCurrentSurface)>("eglGetCurrentSurface");
  auto* setAttribute = EglFunction<decltype(eglSurfaceAttrib)>("eglSurfaceAttrib");
  auto* query = EglFunction<decltype(eglQuerySurface)>("eglQuerySurface");
  if (!currentDisplay || !currentSurface || !setAttribute || !query) return false;
  const EGLDisplay display = currentDisplay();
  const EGLSurface surface = currentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint behaviour = 0;
  return setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
         query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

// Offscreen, SDL draws into a buffer that is never swapped, so it keeps its pixels.
GlPainter::Keeping KeepingFor(const WindowOptions& options) {
  using enum GlPainter::Keeping;
  const GlPainter::Keeping keeping = options.redrawing == Redrawing::EVERYTHING          ? NOTHING
                                     : options.redrawing == Redrawing::CHANGES_OWN_FRAME ? FRAMEBUFFER
                                     : options.offscreen || KeepsPixels()                ? SURFACE
                                                                                         : FRAMEBUFFER;
  Log::Info("drawing {}", keeping == NOTHING   ? "every frame whole"
                          : keeping == SURFACE ? "what changed, in the window's own pixels"
                                               : "what changed, in a frame of its own");
  return keeping;
}

// A machine draws with a graphics card when it has a render node for one, and nobody asked drivers to draw
// with the processor.
bool HasGraphicsCard() {
#ifdef __linux__
  const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (software && *software && std::string_view(software) != "0") return false;
  std::error_code error;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (node.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
#else
  return true;
#endif
}

// The drivers that draw with the processor name themselves so.
bool DriverUsesProcessor() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!name) return false;
  const std::string_view renderer = name;
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"},
                             [&](std::string_view kind) { return renderer.find(kind) != renderer.npos; });
}

}  // namespace

struct Window::Parts {
  explicit Parts(const WindowOptions& options) : video(options.offscreen) {
    // Where the choice is free, a graphics card draws, or else the game's own painter; but on a processor without
    // vector lanes a driver that draws with the processor is the faster.
    const bool isFree = options.painting == Painting::CHOSEN;
    if (options.painting == Painting::DRIVER || (isFree && (HasGraphicsCard() || !Raster::HasVectorLanes()))) {
      try {
        StartDriver(options);
      } catch (const EngineError& error) {
        painter.reset();
        context.reset();
        window.reset();
        Log::Warning("{}, so the game draws its frames itself", error.what());
      }
    }
    if (!painter) {
      Log::Info("drawing with the game's own painter, {}",
                options.redrawing == Redrawing::EVERYTHING ? "every frame whole" : "where the frame changed");
      window.reset(Open(options, false));
      auto own = std::make_unique<SoftwarePainter>(options.redrawing != Redrawing::EVERYTHING);
      processor = own.get();
      painter = std::move(own);
    }
    painter->CountFilledPixels(options.countsFilledPixels);
    SDL_ShowWindow(window.get());
  }

  // Leaves the painter empty when a driver that draws with the processor was found where the choice was free and
  // the processor has vector lanes of its own.
  void StartDriver(const WindowOptions& options) {
    window.reset(Open(options, true));
    context.reset(CreateContext(window.get()));
    RequireWindowDepth(window.get());
    if (options.painting == Painting::CHOSEN && Raster::HasVectorLanes() && DriverUsesProcessor()) {
      context.reset();
      window.reset();
      return;
    }
    painter = std::make_unique<GlPainter>(KeepingFor(options));
  }

  // Another window may have made a context of its own current.
  void MakeCurrent() const {
    if (context && SDL_GL_GetCurrentContext() != context.get()) SDL_GL_MakeCurrent(window.get(), context.get());
  }

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::unique_ptr<Painter> painter;
  SoftwarePainter* processor = nullptr;  // the painter, when it is the game's own
  PointerFeed pointer;
  PixelRect viewport = ViewportIn(USUAL_SIZE);
  Painter::Figures drawn;
  glm::ivec2 shownSurface{0, 0};  // of the window's pixels, as the processor's frames were last shown in them
  std::vector<PixelRect> unshown;
  bool isShown = true;
  bool isExposed = false;     // the display lost some of the window's pixels, the bars' among them
  bool isUnshowable = false;  // SDL gave no pixels for the window, as on a display of 8 bits a pixel
};

Window::Window(const WindowOptions& options) {
  TuneHeapForTextures();
  _parts = std::make_unique<Parts>(options);
}

// The driver's painter lets go of its textures in its own context.
Window::~Window() { _parts->MakeCurrent(); }

void Window::Draw() { Paint(false); }

void Window::DrawWhole() { Paint(true); }

void Window::Paint(bool whole) {
  glm::ivec2 surface;
  if (_parts->processor) {
    const SDL_Surface* pixels = SDL_GetWindowSurface(_parts->window.get());
    surface = pixels ? glm::ivec2(pixels->w, pixels->h) : USUAL_SIZE;
  } else {
    _parts->MakeCurrent();
    SDL_GL_GetDrawableSize(_parts->window.get(), &surface.x, &surface.y);
  }
  _parts->viewport = ViewportIn(surface);
  _parts->drawn = _parts->painter->Paint(surface, _parts->viewport, whole);
  if (!_parts->drawn.changed) return;
  _parts->isShown = false;
  if (_parts->processor) {
    const auto changed = _parts->processor->Changed();
    _parts->unshown.insert(_parts->unshown.end(), changed.begin(), changed.end());
  }
}

void Window::WaitUntilDrawn() {
  if (!_parts->processor) glFinish();
}

int Window::DrawCalls() const { return _parts->drawn.drawCalls; }

bool Window::IsPaintedByProcessor() const { return _parts->processor; }

double Window::Overdraw() const { return _parts->drawn.filledPixels / static_cast<double>(_parts->viewport.Area()); }

Texture Window::ReadPixels() const {
  _parts->MakeCurrent();
  return _parts->painter->ReadPixels(_parts->viewport);
}

void Window::SavePng(const std::filesystem::path& file) const {
  const Texture shot = ReadPixels();
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, shot.Width(), shot.Height(), 0, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) Fail("cannot take a picture");
  auto* next = static_cast<Pixel*>(surface->pixels);
  for (std::ptrdiff_t y = shot.Height() - 1; y >= 0; --y) {
    next = std::copy_n(shot.Pixels().begin() + y * shot.Width(), shot.Width(), next);
  }
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("cannot write " + file.string());
}

// A frame that changed nothing is not shown again: the display still holds it.
void Window::Present() {
  if (std::exchange(_parts->isShown, true)) return;
  _parts->processor ? ShowProcessorFrame() : SDL_GL_SwapWindow(_parts->window.get());
}

// Copies what changed of the processor's frame into the window's pixels, upside down, and shows just that. After
// a resize or an expose the display holds anything at all beside the viewport, so the bars are painted black and
// the whole window is shown.
void Window::ShowProcessorFrame() {
  SDL_Surface* surface = SDL_GetWindowSurface(_parts->window.get());
  std::vector<PixelRect> parts = std::exchange(_parts->unshown, {});
  const Raster& frame = _parts->processor->Frame();
  const PixelRect viewport = _parts->viewport;
  if (!surface) {
    if (!std::exchange(_parts->isUnshowable, true)) Log::Error("cannot show the game's frames: {}", SDL_GetError());
    return;
  }
  if (frame.Size() != glm::ivec2(viewport.width, viewport.height)) return;
  const glm::ivec2 size{surface->w, surface->h};
  const bool isResized = std::exchange(_parts->shownSurface, size) != size;
  const bool isWhole = std::exchange(_parts->isExposed, false) || isResized;
  if (isWhole) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    parts = {{0, 0, viewport.width, viewport.height}};
  }
  const int bytes = surface->format->BytesPerPixel;
  std::vector<SDL_Rect> shown;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  for (const auto [x, y, width, height] : parts) {
    for (int row = y; row < y + height; ++row) {
      auto* to = static_cast<std::uint8_t*>(surface->pixels) +
                 static_cast<std::ptrdiff_t>(viewport.y + viewport.height - 1 - row) * surface->pitch +
                 static_cast<std::ptrdiff_t>(viewport.x + x) * bytes;
      SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, frame.Row(row) + x, width * 4, surface->format->format, to,
                        surface->pitch);
    }
    shown.push_back({viewport.x + x, viewport.y + viewport.height - y - height, width, height});
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (isWhole) {
    SDL_UpdateWindowSurface(_parts->window.get());
  } else {
    SDL_UpdateWindowSurfaceRects(_parts->window.get(), shown.data(), static_cast<int>(shown.size()));
  }
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      _parts->painter->Forget();
      _parts->isExposed = true;
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::PressBackKey();

    glm::ivec2 size;
    SDL_GetWindowSize(_parts->window.get(), &size.x, &size.y);
    const auto [x, y, width, height] = ViewportIn(size);
    _parts->pointer.Handle(event, size, {Vec2(x, y), Vec2(x + width, y + height)});
  }
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(_parts->window.get()) & SDL_WINDOW_MINIMIZED; }
