/* The floor of presentation: an SDL 1.2 program that, like the game,
 * opens 800 x 600 x 16, goes full screen, and then each pass fills the
 * whole display and pushes all of it, as fast as it can, until closed. */
#include <SDL.h>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
  SDL_Surface* screen = SDL_SetVideoMode(800, 600, 16, 0);
  if (!screen) return 1;
  SDL_WM_ToggleFullScreen(screen);
  for (Uint32 pass = 0;; ++pass) {
    SDL_FillRect(screen, NULL, SDL_MapRGB(screen->format, pass & 255, 64, 128));
    SDL_UpdateRect(screen, 0, 0, 0, 0);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        SDL_Quit();
        return 0;
      }
    }
  }
}
