// Functions of libraries opened at run time (libX11, libGL, the SDL 2 below
// the compatibility layer), which the program does not link.
#pragma once
#include <dlfcn.h>

// The function `name` of the library, or null when it has none.
template <typename Function>
Function librarySymbol(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}
