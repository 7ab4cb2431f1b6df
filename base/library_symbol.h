// Functions of libraries opened at run time (libX11, libGL, the SDL 2 below
// the compatibility layer), which the program does not link.
#pragma once
#include <dlfcn.h>

// The function `name` of the library, or null when it has none.
template <typename Function>
Function librarySymbol(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

// The same, into `function`, its type taken from it.
template <typename Function>
void findSymbol(void* library, const char* name, Function& function) {
  function = librarySymbol<Function>(library, name);
}

// The SDL 2 the compatibility layer has already loaded, or null: never a
// second copy of it. Closed again by the caller (the layer keeps it loaded).
inline void* loadedSdl2() { return dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD); }
