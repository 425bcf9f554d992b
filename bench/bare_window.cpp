// bare-window: the least a desktop program can do to show a frame, which the game's first frame is
// measured against. It opens its window as the game does, paints it through a software surface
// and waits to be closed.
#include <SDL.h>

#include <cstdlib>

int main(int /*argc*/, char** /*argv*/) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 506,
                                        900, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window) return EXIT_FAILURE;
  SDL_ShowWindow(window);
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0x12, 0x10, 0x1f));
  SDL_UpdateWindowSurface(window);
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
