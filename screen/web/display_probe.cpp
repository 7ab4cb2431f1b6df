// A page has no X11 display to ask: the canvas is always there, and the
// browser says itself when it cannot show the page.
#include "../display_probe.h"

DisplayCheck checkX11Display(const std::string& /*name*/, int /*deadlineMs*/,
                             const std::function<void()>& /*whileOpen*/) {
  return {};
}

bool sdlWouldTryX11(const char* /*display*/, const char* /*videoDriver*/) { return false; }

std::string displayFailureMessage(const std::string& /*name*/, const DisplayCheck& /*check*/) {
  return {};
}
