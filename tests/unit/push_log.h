// Watches what the game pushes to the screen. The test binary's own
// SDL_UpdateRect and SDL_UpdateRects stand in front of the SDL 1.2 layer's:
// they count the pushes and copy what each sends into a picture of what the
// screen shows, then hand the call on.
#pragma once
#include <SDL.h>

#include <functional>
#include <vector>

namespace testsupport {

class PushLog {
 public:
  PushLog();  // starts watching the display surface
  ~PushLog();
  PushLog(const PushLog&) = delete;
  PushLog& operator=(const PushLog&) = delete;

  long pushes() const;
  // Whether the screen shows what the display surface holds.
  bool showsSurface() const;
  // The colour the screen shows at a point, as the display's pixel value.
  Uint32 shownAt(int x, int y) const;
  // All that the screen shows, row after row as the display surface holds
  // its rows.
  const std::vector<Uint8>& shownPicture() const;
  // Called at every push the log counts, before the push is shown.
  void onPush(std::function<void()> hook);
};

}  // namespace testsupport
