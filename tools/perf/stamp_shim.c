/* Stamps the SDL 1.2 calls of a running program, from outside it:
 *   LD_PRELOAD=stamp_shim.so ZELMORIX_STAMPS=file program
 * Each line of the file is a kind and a CLOCK_MONOTONIC time in ns:
 *   U  a push began (SDL_UpdateRect, SDL_UpdateRects or SDL_Flip)
 *   P  that push ended
 *   V  a send of window rectangles began (SDL 2's
 *      SDL_UpdateWindowSurfaceRects, which a program showing through the
 *      layer's window reaches with dlsym: the shim hands out its own)
 *   W  that send ended
 *   B  SDL_PollEvent was called (the 1.2 layer presents what was pushed
 *      while it takes the window system's events)
 *   E  that call found the queue empty: a turn of a loop ended its events
 *   M  that call handed out a mouse motion
 *   R  that call, or a call of SDL_PumpEvents, returned */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int out = -2;
static int depth;

static void stamp(char kind) {
  if (out == -2) {
    const char* path = getenv("ZELMORIX_STAMPS");
    out = path ? open(path, O_WRONLY | O_CREAT | O_APPEND, 0644) : -1;
  }
  if (out < 0) return;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[48];
  int length = snprintf(line, sizeof line, "%c %lld\n", kind,
                        (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
  if (write(out, line, (size_t)length) < 0) out = -1;
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

void SDL_UpdateRects(SDL_Surface* screen, int count, SDL_Rect* rects) {
  static __typeof__(&SDL_UpdateRects) real;
  if (!real) real = NEXT(SDL_UpdateRects);
  if (depth++ == 0) stamp('U');
  real(screen, count, rects);
  if (--depth == 0) stamp('P');
}

void SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
  static __typeof__(&SDL_UpdateRect) real;
  if (!real) real = NEXT(SDL_UpdateRect);
  if (depth++ == 0) stamp('U');
  real(screen, x, y, w, h);
  if (--depth == 0) stamp('P');
}

int SDL_Flip(SDL_Surface* screen) {
  static __typeof__(&SDL_Flip) real;
  if (!real) real = NEXT(SDL_Flip);
  if (depth++ == 0) stamp('U');
  int result = real(screen);
  if (--depth == 0) stamp('P');
  return result;
}

int SDL_PollEvent(SDL_Event* event) {
  static __typeof__(&SDL_PollEvent) real;
  if (!real) real = NEXT(SDL_PollEvent);
  stamp('B');
  int got = real(event);
  if (!got) stamp('E');
  else if (event && event->type == SDL_MOUSEMOTION) stamp('M');
  stamp('R');
  return got;
}

void SDL_PumpEvents(void) {
  static __typeof__(&SDL_PumpEvents) real;
  if (!real) real = NEXT(SDL_PumpEvents);
  real();
  stamp('R');
}

typedef int (*SendRects)(void* window, const void* rects, int count);
static SendRects realSendRects;

static int stampedSendRects(void* window, const void* rects, int count) {
  stamp('V');
  int result = realSendRects(window, rects, count);
  stamp('W');
  return result;
}

/* The shim's dlsym cannot find the real one with dlsym: glibc's versioned
 * names are asked for instead, the current one first. */
void* dlsym(void* handle, const char* name) {
  static void* (*real)(void*, const char*);
  if (!real) real = (void* (*)(void*, const char*))dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
  if (!real) real = (void* (*)(void*, const char*))dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
  if (!real) return NULL;
  void* found = real(handle, name);
  if (found && strcmp(name, "SDL_UpdateWindowSurfaceRects") == 0) {
    realSendRects = (SendRects)found;
    return (void*)stampedSendRects;
  }
  return found;
}
