#include "event_queue.h"

#include <deque>
#include <limits>

namespace {

std::deque<SDL_Event> kept;

bool fitsInAMove(int move) {
  return move >= std::numeric_limits<Sint16>::min() && move <= std::numeric_limits<Sint16>::max();
}

// Adds the motion to the last kept one when that is a motion with the same
// buttons held and the summed moves still fit; false otherwise.
bool addToLastMotion(const SDL_MouseMotionEvent& motion) {
  if (kept.size() < std::size_t(KEPT_ONE_BY_ONE) || kept.back().type != SDL_MOUSEMOTION) {
    return false;
  }
  SDL_MouseMotionEvent& last = kept.back().motion;
  int xrel = last.xrel + motion.xrel;
  int yrel = last.yrel + motion.yrel;
  if (last.state != motion.state || !fitsInAMove(xrel) || !fitsInAMove(yrel)) return false;
  last.xrel = Sint16(xrel);
  last.yrel = Sint16(yrel);
  last.x = motion.x;
  last.y = motion.y;
  return true;
}

bool takeKept(SDL_Event& event) {
  if (kept.empty()) return false;
  event = kept.front();
  kept.pop_front();
  return true;
}

}  // namespace

int keepEvent(const SDL_Event* event) {
  if (event->type != SDL_MOUSEMOTION || !addToLastMotion(event->motion)) kept.push_back(*event);
  return 0;
}

void keepEventsInOrder() {
  kept.clear();
  SDL_SetEventFilter(keepEvent);
}

bool takeEvent(SDL_Event& event) {
  // SDL_Quit takes the filter away: what is kept belongs to a video that
  // has ended.
  if (SDL_GetEventFilter() != keepEvent) kept.clear();
  if (takeKept(event)) return true;
  // Takes the window system's events first, into the kept queue.
  if (SDL_PollEvent(&event) != 0) return true;
  return takeKept(event);
}
