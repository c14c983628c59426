// The baseline of the window benchmarks: a plain SDL program that shows one full-screen picture 30 times a second,
// in a window of the game's size, until it is closed.
//
//   bare_window PICTURE.png
//
// It picks its renderer as the game does: the GPU's when there is one, else SDL's software renderer straight onto the
// window, with no OpenGL emulated underneath.

#include <SDL.h>
#include <SDL_image.h>
#include <glob.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr Uint32 kFrameMilliseconds = 1000 / 30;

bool HasGpuDevice() {
  glob_t found{};
  const bool any = glob("/dev/{dri/renderD*,nvidia0,dxg}", GLOB_BRACE, nullptr, &found) == 0;
  globfree(&found);
  return any;
}

int Fail(const char* what) {
  std::fprintf(stderr, "bare_window: %s: %s\n", what, SDL_GetError());
  return EXIT_FAILURE;
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 2) {
    std::fprintf(stderr, "usage: bare_window PICTURE.png\n");
    return EXIT_FAILURE;
  }
  const bool gpu = HasGpuDevice();
  if (!gpu) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("no video");
  SDL_Window* window =
      SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  if (!window) return Fail("no window");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, gpu ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
  if (!renderer) return Fail("no renderer");
  SDL_Texture* picture = IMG_LoadTexture(renderer, arguments[1]);
  if (!picture) return Fail("no picture");

  for (Uint32 due = SDL_GetTicks();;) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) {
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return EXIT_SUCCESS;
      }
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    due += kFrameMilliseconds;
    const Uint32 now = SDL_GetTicks();
    if (SDL_TICKS_PASSED(now, due)) {
      due = now;
    } else {
      SDL_Delay(due - now);
    }
  }
}
