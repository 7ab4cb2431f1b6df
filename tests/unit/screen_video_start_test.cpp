// Which drivers count as showing no window, when Wayland can be reached,
// and the order SDL is given without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/video_start.h"

namespace {

TEST(VideoStart, DriversThatShowNoWindow) {
  // Memory, terminal and console drivers of SDL 2 and of the classic SDL 1.2.
  for (const char* name : {"offscreen", "dummy", "evdev", "caca", "aalib", "fbcon", "directfb"}) {
    EXPECT_FALSE(showsWindows(name)) << name;
  }
  for (const char* name : {"x11", "wayland", "KMSDRM"}) EXPECT_TRUE(showsWindows(name)) << name;
}

TEST(VideoStart, WaylandIsReachableOnlyWithARuntimeFolderASocketOrAnAbsoluteDisplay) {
  struct Case {
    const char* runtimeDir;
    const char* display;
    const char* socket;
    bool reachable;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, false},
      {"", "wayland-0", nullptr, false},
      {"relative/run", nullptr, nullptr, false},
      {nullptr, "wayland-0", nullptr, false},
      {"/run/user/1000", nullptr, nullptr, true},
      {nullptr, "/run/user/1000/wayland-0", nullptr, true},
      {nullptr, nullptr, "5", true},
      {nullptr, nullptr, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(waylandReachable(c.runtimeDir, c.display, c.socket), c.reachable)
        << (c.runtimeDir ? c.runtimeDir : "-") << " " << (c.display ? c.display : "-") << " "
        << (c.socket ? c.socket : "-");
  }
}

TEST(VideoStart, OrderWithoutWaylandKeepsSdlsOrder) {
  EXPECT_EQ(orderWithoutWayland({"x11", "wayland", "KMSDRM", "offscreen", "dummy"}),
            "x11,KMSDRM,offscreen,dummy");
  EXPECT_EQ(orderWithoutWayland({"Wayland", "x11"}), "x11");
  EXPECT_EQ(orderWithoutWayland({}), "");
  // Without an X11 display that refused the game as well.
  EXPECT_EQ(orderWithout({"x11", "wayland", "KMSDRM", "offscreen"}, {"wayland", "X11"}),
            "KMSDRM,offscreen");
}

}  // namespace
