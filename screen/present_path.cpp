#include "present_path.h"

PresentPath choosePresentPath(const LayerWindowOffer& offer,
                              const std::function<bool()>& framebufferUsable) {
  // Only where the layer itself draws into a framebuffer on X11 (MIT-SHM
  // puts of the rectangles sent) is the framebuffer shared and cheap.
  bool sharedFramebuffer = offer.windowExported && offer.sdl2Reached &&
                           offer.videoDriver == "x11" && offer.renderer == "software";
  // Unscaled (a window of 800 x 600) it is cheaper too: the layer would
  // still convert and send the whole window at each push.
  if (sharedFramebuffer && framebufferUsable()) return PresentPath::WindowFramebuffer;
  return PresentPath::Layer;
}
