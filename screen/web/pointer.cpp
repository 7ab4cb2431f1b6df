// The pointer in a browser: the canvas locks it, so that motions come as
// moves however far the mouse goes. A page may lock the pointer only just
// after the player's click or key, which is when play starts or resumes.
// The browser gives the pointer back by itself on the first Escape, or when
// the page loses the focus: in play that is taken as the window losing the
// focus, which pauses the game, with the pause's picture to say so.
// A page cannot move the pointer: putPointerAt leaves it where the player's
// hand is, and a page keeps no grab across full screen to restore.
#include "../pointer.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, lockOnCanvas, (), {
  var canvas = Module['canvas'];
  var lock = function() {
    // Refused without a recent click or key: the pointer then steers the
    // paddle over the canvas only, and the next click asks again.
    var asked = canvas.requestPointerLock();
    if (asked && asked.catch) asked.catch(function() {});
  };
  if (!Module['pointerWatched']) {
    Module['pointerWatched'] = true;
    document.addEventListener('pointerlockchange', function() {
      if (document.pointerLockElement !== canvas && Module['pointerInPlay']) {
        SDL.events.push({type: 'blur'});
      }
    });
    // The pointer lost on a screen that does not pause (between levels)
    // comes back with the next click in play.
    canvas.addEventListener('mousedown', function() {
      if (Module['pointerInPlay'] && document.pointerLockElement !== canvas) lock();
    });
  }
  Module['pointerInPlay'] = true;
  canvas.style.cursor = 'none';
  lock();
});

EM_JS(void, unlockFromCanvas, (), {
  var canvas = Module['canvas'];
  Module['pointerInPlay'] = false;
  canvas.style.cursor = "";
  if (document.pointerLockElement === canvas) document.exitPointerLock();
});

EM_JS(int, canvasHoldsPointer, (), {
  return document.pointerLockElement === Module['canvas'] ? 1 : 0;
});
// clang-format on

}  // namespace

void takePointer() { lockOnCanvas(); }

void givePointerBack() { unlockFromCanvas(); }

void holdPointer(bool hold) {
  if (hold) {
    lockOnCanvas();
  } else {
    unlockFromCanvas();
  }
}

bool pointerHeld() { return canvasHoldsPointer() != 0; }

void keepPointerAcrossSwitch() {}

void putPointerAt(int, int) {}
