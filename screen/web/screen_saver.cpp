// The screen saver in a browser: a page keeps the screen lit with a screen
// wake lock, asked while the balls move and given up wherever the game waits
// for the player, as on the desktop. A browser without the lock, or one that
// refuses it (a hidden page), and node running the trace tool, simply let
// the screen dim.
#include "../screen_saver.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, holdScreenLit, (int lit), {
  var held = Module['screenWakeLock'];
  if (!lit) {
    Module['screenWakeLock'] = null;
    if (held) held.then(function(lock) { if (lock) lock.release(); });
    return;
  }
  if (held || typeof navigator === 'undefined' || !navigator.wakeLock) return;
  Module['screenWakeLock'] = navigator.wakeLock.request('screen').catch(function() { return null; });
});
// clang-format on

bool working = true;

}  // namespace

void letScreenSaverWork(bool work) {
  working = work;
  holdScreenLit(work ? 0 : 1);
}

bool screenSaverWorks() { return working; }
