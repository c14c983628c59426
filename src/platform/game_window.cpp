/*
 * Opens the window, draws on it and collects its input, all through SDL. Open starts the video
 * subsystem and has Create try a GPU renderer first, then the window's own surface. Poll drains
 * SDL's queue, translating the input and noting what makes the picture stale. Show passes the draw
 * list to a Renderer, which is built on demand and dropped whenever its target changes, and then
 * puts on the screen what was redrawn.
 */
#include "platform/game_window.h"

#include <SDL.h>
#include <glob.h>

#include <string_view>

#include "platform/input_translator.h"
#include "platform/renderer.h"
#include "platform/resources.h"

namespace {

constexpr const char* kIcon = "image/app_icon";
constexpr float kShareOfDesktop = 0.9f;
constexpr SDL_Point kSmallest{180, 320};

// Needs the video subsystem running, for before that SDL has no driver name to compare.
bool IsDriver(std::string_view name) { return SDL_GetCurrentVideoDriver() == name; }

// Asked before OpenGL is loaded: with no GPU, loading it alone takes more time and memory than the whole game.
bool HasGpuDevice() {
  glob_t found{};
  // One match among the braces is enough; with no match glob returns an error code and the answer
  // is false.
  const bool any = glob("/dev/{dri/renderD*,nvidia0,dxg}", GLOB_BRACE, nullptr, &found) == 0;
  globfree(&found);
  return any;
}

// SDL's own software renderer is far lighter than an OpenGL that the processor emulates.
bool IsGlEmulated() {
  constexpr unsigned kGlRenderer = 0x1F01;
  // Needs a current OpenGL context, so CreateWithGpu asks only after it has created the renderer.
  // Without the function or a name the answer is false.
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

// The first two hints stop SDL from repeating a mouse press as a touch and a touch as a mouse
// press, which would report one press twice. With the third, the click that focuses the window
// also reaches the game.
void SetHints() {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

WindowHandle NewWindow(const std::string& title) {
  // Starts as the size of the game's own screen, which stays in use if SDL cannot tell the
  // desktop's bounds.
  SDL_Rect desktop{0, 0, static_cast<int>(kScreen.w), static_cast<int>(kScreen.h)};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // The cap at 1 keeps the window within 720 by 1280. A viewport scale of 0.8 becomes 0.72, which
  // makes 518.4 by 921.6 before snapping.
  const Vec2 size = kScreen.Size() * std::min(1.0f, Viewport(desktop.w, desktop.h).scale * kShareOfDesktop);
  return WindowHandle(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       Viewport::Snap(size.x), Viewport::Snap(size.y),
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

void SetIcon(SDL_Window& window) {
  const Sprite* sprite = Resources::LoadSprite(kIcon);
  if (!sprite) return;
  Bitmap icon = Bitmap::Decode(Resources::PngOf(*sprite));
  // The surface borrows the bitmap's pixels, so `icon` must outlive it; being declared first, it
  // is destroyed last.
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                                 icon.Pitch(), SDL_PIXELFORMAT_BGRA32));
  SDL_SetWindowIcon(&window, surface.get());
}

class SdlWindow : public GameWindow {
 public:
  ~SdlWindow() override {
    // The members would otherwise be destroyed only after this body, when the video subsystem they
    // need has already been shut down.
    Release();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Create(const std::string& title) {
    if (!CreateWithGpu(title) && !CreateWithoutGpu(title)) return false;
    SDL_SetWindowMinimumSize(window_.get(), kSmallest.x, kSmallest.y);
    SetIcon(*window_);
    // SDL may begin with text input switched on; keys should become text only after SetTextField
    // names a field.
    SDL_StopTextInput();
    SDL_ShowWindow(window_.get());
    return true;
  }

  std::vector<InputEvent> Poll() override {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) isClosed_ = true;
      // A reset device has lost its textures, so the renderer goes and the next Show builds
      // another.
      if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.reset();
      if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event);
      if (auto input = translator_.Translate(event, Size())) events.push_back(std::move(*input));
    }
    return events;
  }

  bool IsClosed() const override { return isClosed_; }

  void Show(const DrawList& list) override {
    // Returning before Paint leaves the list unpainted, so a change made while the window is
    // hidden is still drawn once it is back.
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    if (!renderer_ && !CreateRenderer()) return;
    const std::vector<SDL_Rect> redrawn = renderer_->Paint(list);
    if (redrawn.empty()) return;
    // The GPU path presents the whole frame, while the surface path copies only the redrawn
    // rectangles to the window.
    if (usesGpu_) return SDL_RenderPresent(sdl_.get());
    SDL_UpdateWindowSurfaceRects(window_.get(), redrawn.data(), static_cast<int>(redrawn.size()));
  }

  void SetTextField(std::optional<Rect> field) override {
    // Callers may pass the same field again and again without restarting the input method.
    if (field == textField_) return;
    textField_ = field;
    if (!field) return SDL_StopTextInput();
    const SDL_Rect area = Viewport(Size().x, Size().y).ToPixels(*field);
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
  }

 private:
  // SDL_RENDER_DRIVER in the environment overrules the choice.
  bool CreateWithGpu(const std::string& title) {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A driver named by the hint skips the search for a device, and "software" declines this path
    // at once. With no hint, a device must be found.
    if (chosen ? chosen == std::string_view("software") : !HasGpuDevice()) return false;
    window_ = NewWindow(title);
    if (window_) sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    // An emulated OpenGL is turned down only when nobody chose a driver.
    usesGpu_ = sdl_ && (chosen || !IsGlEmulated());
    // The window goes too, because CreateWithoutGpu makes its own, and SDL does not let a window's
    // surface be mixed with a renderer on the same window.
    if (!usesGpu_) Release();
    return usesGpu_;
  }

  bool CreateWithoutGpu(const std::string& title) {
    // Otherwise SDL would show the window's surface through OpenGL after all.
    if (IsDriver("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = NewWindow(title);
    return window_ && SDL_GetWindowSurface(window_.get());
  }

  // A window's surface, and so a software renderer on it, lasts only until the window is resized.
  bool CreateRenderer() {
    if (!usesGpu_) {
      // The old software renderer points at the old surface, so it is destroyed before SDL is
      // asked for the surface again.
      sdl_.reset();
      if (SDL_Surface* surface = SDL_GetWindowSurface(window_.get())) sdl_.reset(SDL_CreateSoftwareRenderer(surface));
    }
    if (sdl_) renderer_.emplace(*sdl_);
    return renderer_.has_value();
  }

  void OnWindowEvent(Uint8 event) {
    // The next Show then builds a renderer for the new size.
    if (event == SDL_WINDOWEVENT_SIZE_CHANGED) renderer_.reset();
    const bool needsPicture =
        event == SDL_WINDOWEVENT_EXPOSED || event == SDL_WINDOWEVENT_SHOWN || event == SDL_WINDOWEVENT_RESTORED;
    // The window may have lost its picture while the draw list stayed the same, so the renderer
    // must be told to forget what it painted.
    if (needsPicture && renderer_) renderer_->Invalidate();
  }

  SDL_Point Size() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
  }

  // Runs from the user to the used: the Renderer works on the SDL renderer, and that one draws on
  // the window. Reversing the order would leave one of them holding something destroyed.
  void Release() {
    renderer_.reset();
    sdl_.reset();
    window_.reset();
  }

  WindowHandle window_;
  RendererHandle sdl_;
  std::optional<Renderer> renderer_;
  InputTranslator translator_;
  std::optional<Rect> textField_;
  bool usesGpu_ = false;
  bool isClosed_ = false;
};

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, std::string& error) {
  SetHints();
  // Made before the subsystem starts, so that its destructor shuts SDL's video down on each
  // failing return below.
  auto window = std::make_unique<SdlWindow>();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // With no display SDL falls back on drivers that show nothing.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (IsDriver("offscreen") || IsDriver("dummy"))) {
    error = "no display was found";
    return nullptr;
  }
  if (window->Create(title)) return window;
  // Copied before `window` is destroyed, since SDL calls made on the way out could change the
  // message.
  error = SDL_GetError();
  return nullptr;
}
