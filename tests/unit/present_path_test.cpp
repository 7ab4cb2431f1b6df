// How a finished frame reaches the screen: through the layer's window only
// where the layer itself draws into its framebuffer on X11, and the
// framebuffer is asked for only there.
#include "screen/present_path.h"

#include <gtest/gtest.h>

namespace {

// Each row goes through choosePresentPath with a callback that records whether it was called, so a
// row checks both the path chosen and whether the framebuffer was asked for. In the table only x11
// together with software reaches the callback, and its answer then decides between
// WindowFramebuffer and Layer.
TEST(PresentPath, TheWindowsFramebufferOnlyWhereTheLayerDrawsIntoOneOnX11) {
  struct Case {
    const char* what;
    LayerWindowOffer offer;
    // What the callback answers if it is called. The rows that pair true with Layer and no asking
    // show that a usable framebuffer changes nothing elsewhere.
    bool framebufferUsable;
    PresentPath expected;
    bool framebufferAsked;
  } cases[] = {
      {"the layer's software renderer on X11",
       {true, true, "x11", "software"},
       true,
       PresentPath::WindowFramebuffer,
       true},
      {"no framebuffer to be had",
       {true, true, "x11", "software"},
       false,
       PresentPath::Layer,
       true},
      {"a graphics card's OpenGL", {true, true, "x11", "opengl"}, true, PresentPath::Layer, false},
      {"OpenGL ES", {true, true, "x11", "opengles2"}, true, PresentPath::Layer, false},
      {"no renderer found", {true, true, "x11", ""}, true, PresentPath::Layer, false},
      {"Wayland", {true, true, "wayland", "opengl"}, true, PresentPath::Layer, false},
      {"Wayland with software asked for",
       {true, true, "wayland", "software"},
       true,
       PresentPath::Layer,
       false},
      {"the dummy driver of the tests",
       {true, true, "dummy", "software"},
       true,
       PresentPath::Layer,
       false},
      {"the standalone SDL 1.2", {false, false, "", ""}, true, PresentPath::Layer, false},
      {"SDL 2's functions not found", {true, false, "", ""}, true, PresentPath::Layer, false},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so that a call made for one row cannot count for the next.
    bool asked = false;
    PresentPath path = choosePresentPath(c.offer, [&] {
      asked = true;
      return c.framebufferUsable;
    });
    EXPECT_EQ(path, c.expected) << c.what;
    EXPECT_EQ(asked, c.framebufferAsked) << c.what;
  }
}

}  // namespace
