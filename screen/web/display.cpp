// The screen's door in a browser: the page's canvas. The page's SDL draws
// every blit and fill straight into it, and the browser shows the canvas as
// it is whenever the program waits, so a push has nothing left to send: no
// copy to compare, no window's framebuffer, no renderer to choose. What the
// screen holds is only the frame of play the canvas holds, drawn again where
// it changed as on the desktop. Full screen is the browser's, asked for the
// page's frame around the canvas, which the page scales to the screen as it
// does to the page.
#include "../display.h"

#include <emscripten.h>

#include "../held_frame.h"
#include "../renderer_choice.h"

namespace {

// clang-format off
// The page's own idea of the mode, switched at each call: the player may
// leave the browser's full screen by itself (Escape), and a later switch to
// the window then has nothing to do rather than going full screen again.
// The browser grants full screen only just after the player's click or key;
// one refused is asked again at the player's next release of either.
EM_JS(void, switchBrowserFullScreen, (), {
  var frame = Module['canvas'].parentElement || document.documentElement;
  Module['fullScreenWanted'] = !Module['fullScreenWanted'];
  if (!Module['fullScreenWanted']) {
    if (document.fullscreenElement) document.exitFullscreen().catch(function() {});
    return;
  }
  if (document.fullscreenElement) return;
  frame.requestFullscreen().catch(function() {
    var again = function() {
      document.removeEventListener('pointerup', again, true);
      document.removeEventListener('keyup', again, true);
      if (Module['fullScreenWanted'] && !document.fullscreenElement) {
        frame.requestFullscreen().catch(function() {});
      }
    };
    document.addEventListener('pointerup', again, true);
    document.addEventListener('keyup', again, true);
  });
});

// Before the player's first click or key no page may go full screen: the
// game then starts in its window, which the page scales.
EM_JS(int, browserMayGoFullScreen, (), {
  var used = navigator.userActivation ? navigator.userActivation.hasBeenActive : true;
  return document.fullscreenEnabled && used ? 1 : 0;
});
// clang-format on

HeldFrame frame;

}  // namespace

void presentWhole(SDL_Surface* /*screen*/) { forgetDrawnFrame(); }

void presentRects(SDL_Surface* /*screen*/, int /*count*/, SDL_Rect* /*rects*/) {
  forgetDrawnFrame();
}

void showFrame(SDL_Surface* screen, FrameSteps& steps, int /*count*/, SDL_Rect* /*rects*/,
               bool /*late*/) {
  frame.draw(screen, steps);
}

void forgetDrawnFrame() { frame.forget(); }

void presentRectsDrawnIn(SDL_Surface* /*screen*/, int /*count*/, SDL_Rect* /*rects*/,
                         const std::vector<SDL_Rect>& /*drawn*/) {}

void forgetPresented() {}

void repaintWhole() {}

void toggleFullScreen(SDL_Surface* /*screen*/) { switchBrowserFullScreen(); }

bool presentedAsDrawn(const SDL_Surface* /*screen*/, const SDL_Rect& /*area*/) { return true; }

bool fullScreenShowsWhole() { return browserMayGoFullScreen() != 0; }

// The browser composites the canvas itself.
void chooseRendererForDisplay() {}
