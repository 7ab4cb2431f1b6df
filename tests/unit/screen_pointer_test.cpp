// Where the pointer is put for a point of the picture: on the window pixel
// that shows that point, full screen scaling and centring the picture.
#include <gtest/gtest.h>

#include <ostream>

#include "base/constants.h"
#include "case_names.h"
#include "screen/pointer.h"

namespace {

struct PointCase {
  int windowWidth, windowHeight, x, y, windowX, windowY;
};

void PrintTo(const PointCase& c, std::ostream* out) {
  *out << c.windowWidth << "x" << c.windowHeight << " at " << c.x << " " << c.y;
}

class PointerPlace : public testing::TestWithParam<PointCase> {};

TEST_P(PointerPlace, IsTheWindowPixelShowingThePicturePoint) {
  const PointCase& c = GetParam();
  WindowPoint point = windowPointOf(c.windowWidth, c.windowHeight, c.x, c.y);
  EXPECT_EQ(point.x, c.windowX);
  EXPECT_EQ(point.y, c.windowY);
}

// The menu's resting point (400, 200) and the window button's middle.
INSTANTIATE_TEST_SUITE_P(Screens, PointerPlace,
                         testing::Values(PointCase{800, 600, 400, 200, 400, 200},
                                         PointCase{1920, 1080, 400, 200, 960, 360},
                                         PointCase{1920, 1080, 500, 480, 1140, 864},
                                         PointCase{3840, 2160, 400, 200, 1921, 721},
                                         PointCase{1280, 1024, 400, 200, 640, 352},
                                         PointCase{1920, 1080, 0, 0, 240, 0},
                                         PointCase{1920, 1080, 799, 599, 1679, 1079}),
                         testsupport::NamedByValue());

// The layer maps a window pixel back by the scale, rounding down: every
// point of the picture comes back as itself.
TEST(PointerPlace, MapsBackToTheSamePointOnEveryScreen) {
  struct Size {
    int width, height, left, top, shownWidth, shownHeight;
  };
  for (const Size& size :
       {Size{1920, 1080, 240, 0, 1440, 1080}, Size{3840, 2160, 480, 0, 2880, 2160},
        Size{1280, 1024, 0, 32, 1280, 960}, Size{1366, 768, 171, 0, 1024, 768}}) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      WindowPoint point =
          windowPointOf(size.width, size.height, x, x * SCREEN_HEIGHT / SCREEN_WIDTH);
      ASSERT_EQ((point.x - size.left) * SCREEN_WIDTH / size.shownWidth, x) << size.width;
      ASSERT_EQ((point.y - size.top) * SCREEN_HEIGHT / size.shownHeight,
                x * SCREEN_HEIGHT / SCREEN_WIDTH)
          << size.width;
    }
  }
}

}  // namespace
