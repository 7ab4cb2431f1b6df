#include "renderer_choice.h"

#include <GL/gl.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "../base/library_symbol.h"

namespace {

// The names Mesa's software rasterizers give themselves.
const char* const SOFTWARE_RASTERIZERS[] = {"llvmpipe", "softpipe", "Software Rasterizer",
                                            "swrast"};

constexpr int PROBE_TIMEOUT_MS = 1000;
constexpr int DEEP_COLOUR_DEPTH = 30;

// Renderer, scaling and frame-buffer variables a user or a test may set.
const char* const RENDERER_VARIABLES[] = {"SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"};

bool environmentChose() {
  return std::any_of(std::begin(RENDERER_VARIABLES), std::end(RENDERER_VARIABLES),
                     [](const char* name) { return std::getenv(name) != nullptr; });
}

// A driver that is not X11 (the dummy driver of the tests, Wayland) is not
// probed here.
bool onX11() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && std::strcmp(driver, "x11") != 0) return false;
  return std::getenv("DISPLAY") != nullptr;
}

// In the child: makes a context current on a small unmapped window and
// writes its renderer string. The libraries are opened at run time, so
// that the program needs neither to start.
void probeInChild(int out) {
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  void* gl = dlopen("libGL.so.1", RTLD_NOW);
  if (x11 == nullptr || gl == nullptr) return;
  auto openDisplay = librarySymbol<Display* (*)(const char*)>(x11, "XOpenDisplay");
  auto defaultScreen = librarySymbol<int (*)(Display*)>(x11, "XDefaultScreen");
  auto rootWindow = librarySymbol<Window (*)(Display*, int)>(x11, "XRootWindow");
  auto createColormap =
      librarySymbol<Colormap (*)(Display*, Window, Visual*, int)>(x11, "XCreateColormap");
  auto createWindow =
      librarySymbol<Window (*)(Display*, Window, int, int, unsigned, unsigned, unsigned, int,
                               unsigned, Visual*, unsigned long, XSetWindowAttributes*)>(
          x11, "XCreateWindow");
  auto chooseVisual = librarySymbol<XVisualInfo* (*)(Display*, int, int*)>(gl, "glXChooseVisual");
  auto createContext = librarySymbol<GLXContext (*)(Display*, XVisualInfo*, GLXContext, Bool)>(
      gl, "glXCreateContext");
  auto makeCurrent =
      librarySymbol<Bool (*)(Display*, GLXDrawable, GLXContext)>(gl, "glXMakeCurrent");
  auto getString = librarySymbol<const GLubyte* (*)(GLenum)>(gl, "glGetString");
  if (!openDisplay || !defaultScreen || !rootWindow || !createColormap || !createWindow ||
      !chooseVisual || !createContext || !makeCurrent || !getString) {
    return;
  }
  Display* display = openDisplay(nullptr);
  if (display == nullptr) return;
  int screen = defaultScreen(display);
  int attributes[] = {GLX_RGBA, None};
  XVisualInfo* visual = chooseVisual(display, screen, attributes);
  if (visual == nullptr) return;
  GLXContext context = createContext(display, visual, nullptr, True);
  if (context == nullptr) return;
  Window root = rootWindow(display, screen);
  // A visual other than the root's (the only one Mesa offers on a 15-bit
  // screen) takes a window only with its own colormap and border: without
  // the border the X error went to the game's standard error.
  XSetWindowAttributes settings = {};
  settings.colormap = createColormap(display, root, visual->visual, AllocNone);
  settings.border_pixel = 0;
  Window window = createWindow(display, root, 0, 0, 1, 1, 0, visual->depth, InputOutput,
                               visual->visual, CWColormap | CWBorderPixel, &settings);
  if (!makeCurrent(display, window, context)) return;
  const GLubyte* renderer = getString(GL_RENDERER);
  if (renderer == nullptr) return;
  const char* text = reinterpret_cast<const char*>(renderer);
  if (write(out, text, std::strlen(text)) < 0) return;
}

// In the child: on a 30-bit screen, writes the id of a 32-bit visual with
// a byte a channel (the one compositing uses), as SDL takes it.
void byteChannelVisualInChild(int out) {
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  if (x11 == nullptr) return;
  auto openDisplay = librarySymbol<Display* (*)(const char*)>(x11, "XOpenDisplay");
  auto defaultScreen = librarySymbol<int (*)(Display*)>(x11, "XDefaultScreen");
  auto defaultDepth = librarySymbol<int (*)(Display*, int)>(x11, "XDefaultDepth");
  auto matchVisual =
      librarySymbol<Status (*)(Display*, int, int, int, XVisualInfo*)>(x11, "XMatchVisualInfo");
  if (!openDisplay || !defaultScreen || !defaultDepth || !matchVisual) return;
  Display* display = openDisplay(nullptr);
  if (display == nullptr) return;
  int screen = defaultScreen(display);
  XVisualInfo visual = {};
  if (defaultDepth(display, screen) != DEEP_COLOUR_DEPTH ||
      !matchVisual(display, screen, 32, TrueColor, &visual) || visual.red_mask != 0xFF0000 ||
      visual.green_mask != 0xFF00 || visual.blue_mask != 0xFF) {
    return;
  }
  char text[32];
  int length = std::snprintf(text, sizeof text, "0x%lx", visual.visualid);
  if (write(out, text, std::size_t(length)) < 0) return;
}

std::string readAnswer(int in) {
  std::string answer;
  pollfd waiting = {in, POLLIN, 0};
  char buffer[256];
  while (poll(&waiting, 1, PROBE_TIMEOUT_MS) > 0) {
    ssize_t got = read(in, buffer, sizeof buffer);
    if (got <= 0) break;
    answer.append(buffer, size_t(got));
  }
  return answer;
}

// What `ask` writes in a child process, so that whatever the X display or
// a driver loads or spends stays there; empty without an answer within a
// second.
std::string answerOfChild(void (*ask)(int out)) {
  int ends[2];
  if (pipe(ends) != 0) return "";
  pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return "";
  }
  if (child == 0) {
    close(ends[0]);
    ask(ends[1]);
    _exit(0);
  }
  close(ends[1]);
  std::string answer = readAnswer(ends[0]);
  close(ends[0]);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return answer;
}

}  // namespace

bool isSoftwareRasterizer(const std::string& glRenderer) {
  return std::any_of(
      std::begin(SOFTWARE_RASTERIZERS), std::end(SOFTWARE_RASTERIZERS),
      [&glRenderer](const char* name) { return glRenderer.find(name) != std::string::npos; });
}

RendererChoice chooseRenderer(bool chosenAlready, const std::string& glRenderer) {
  if (chosenAlready) return RendererChoice::FromEnvironment;
  if (glRenderer.empty() || isSoftwareRasterizer(glRenderer)) return RendererChoice::Software;
  return RendererChoice::OpenGL;
}

std::string probeGlRenderer() { return onX11() ? answerOfChild(probeInChild) : ""; }

std::string probeByteChannelVisual() {
  return onX11() ? answerOfChild(byteChannelVisualInChild) : "";
}

void chooseRendererForDisplay() {
  bool chosenAlready = environmentChose();
  RendererChoice choice = chooseRenderer(chosenAlready, chosenAlready ? "" : probeGlRenderer());
  if (choice != RendererChoice::Software) return;
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  // In software, scaling the picture to the screen at every showing is
  // most of the cost: nearest pixels cost about two thirds of smoothing at
  // 1920 x 1080 and let 3840 x 2160 show half the passes instead of a third,
  // for a picture a little blockier at 1.8 times and as sharp at 3.6.
  setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 0);
  // SDL 2 makes no framebuffer for a window of 30 bits (10 a channel), so
  // its software renderer cannot start there and OpenGL, in software,
  // shows the game for most of a core. The 32-bit visual such a screen
  // keeps for compositing takes a byte a channel, more than the game's
  // 16-bit pictures hold.
  std::string visual = probeByteChannelVisual();
  if (!visual.empty()) setenv("SDL_VIDEO_X11_VISUALID", visual.c_str(), 0);
}
