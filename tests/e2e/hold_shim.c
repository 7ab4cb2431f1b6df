/* Holds the running program still on request, with the frame it showed:
 *   LD_PRELOAD=hold_shim.so ZELMORIX_HOLD=dir program
 * When dir/ask exists at the end of a turn's events (SDL_PollEvent finding
 * the queue empty, right after the turn's push), the display surface goes
 * to dir/frame.raw, dir/held is made and the program waits until dir/held
 * is gone, so that the screen can be read back meanwhile. frame.raw is one
 * text line, "width height pitch bits red-mask green-mask blue-mask
 * layer-pushes", then the rows. layer-pushes counts the program's calls of
 * SDL_UpdateRect, SDL_UpdateRects and SDL_Flip so far. */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static long layerPushes;

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static void path(char* out, size_t size, const char* name) {
  snprintf(out, size, "%s/%s", getenv("ZELMORIX_HOLD"), name);
}

static void dump(const SDL_Surface* screen) {
  char temporary[4096], final[4096];
  path(temporary, sizeof temporary, "frame.part");
  path(final, sizeof final, "frame.raw");
  FILE* out = fopen(temporary, "wb");
  if (!out) return;
  const SDL_PixelFormat* format = screen->format;
  fprintf(out, "%d %d %d %d %u %u %u %ld\n", screen->w, screen->h, screen->pitch,
          format->BitsPerPixel, format->Rmask, format->Gmask, format->Bmask, layerPushes);
  fwrite(screen->pixels, (size_t)screen->pitch, (size_t)screen->h, out);
  fclose(out);
  rename(temporary, final);
}

static void holdIfAsked(void) {
  char ask[4096], held[4096];
  if (!getenv("ZELMORIX_HOLD")) return;
  path(ask, sizeof ask, "ask");
  path(held, sizeof held, "held");
  if (access(ask, F_OK) != 0) return;
  SDL_Surface* screen = SDL_GetVideoSurface();
  if (screen) dump(screen);
  int made = open(held, O_WRONLY | O_CREAT, 0644);
  if (made >= 0) close(made);
  unlink(ask);
  for (int waited = 0; waited < 30000 && access(held, F_OK) == 0; waited += 2) usleep(2000);
}

void SDL_UpdateRects(SDL_Surface* screen, int count, SDL_Rect* rects) {
  ++layerPushes;
  NEXT(SDL_UpdateRects)(screen, count, rects);
}

void SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
  ++layerPushes;
  NEXT(SDL_UpdateRect)(screen, x, y, w, h);
}

int SDL_Flip(SDL_Surface* screen) {
  ++layerPushes;
  return NEXT(SDL_Flip)(screen);
}

int SDL_PollEvent(SDL_Event* event) {
  int got = NEXT(SDL_PollEvent)(event);
  if (!got) holdIfAsked();
  return got;
}
