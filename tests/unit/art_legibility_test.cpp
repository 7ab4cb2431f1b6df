// What lets a new player read the play field at a glance: every capsule in a
// colour and a shape of its own, the bonuses cool and the penalties hot, and
// a shot that fills its cell and stands out in front of bricks of every
// family.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "art_picture.h"
#include "objects/capsule_table.h"

namespace {

using arttest::Picture;
using arttest::Rgb;
using arttest::WHITE;

// A capsule's picture: its cell of its family's sheet, as the table says.
struct CapsulePicture {
  const CapsuleRow& row;
  const Picture& sheet;
  Rgb at(int x, int y) const { return sheet.at(24 * row.cell + x, y); }
};

Rgb rgbOf(std::uint32_t colour) {
  return Rgb{Uint8(colour >> 16), Uint8((colour >> 8) & 0xFF), Uint8(colour & 0xFF)};
}

// The capsule's body: the rows above and below its sign, between its caps.
Rgb bodyColour(const CapsulePicture& capsule) {
  int r = 0, g = 0, b = 0, n = 0;
  for (int y : {3, 12}) {
    for (int x = 6; x <= 17; ++x, ++n) {
      Rgb c = capsule.at(x, y);
      r += c.r;
      g += c.g;
      b += c.b;
    }
  }
  return Rgb{Uint8(r / n), Uint8(g / n), Uint8(b / n)};
}

// The mean difference of two pictures over every pixel and channel, 0 to 255.
double meanDifference(const CapsulePicture& a, const CapsulePicture& b) {
  int sum = 0;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 24; ++x) {
      Rgb p = a.at(x, y), q = b.at(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  }
  return double(sum) / (24 * 15 * 3);
}

// The sign's shape: the pixels between the caps drawn in the sign's colour.
std::vector<bool> signShape(const CapsulePicture& capsule) {
  constexpr int SIGN_COLOUR_SPREAD = 60;  // the JPEG's blur at the sign's edges
  std::vector<bool> shape;
  for (int y = 0; y < 15; ++y) {
    for (int x = 5; x <= 18; ++x) {
      shape.push_back(capsule.at(x, y).distance(rgbOf(capsule.row.sign)) <= SIGN_COLOUR_SPREAD);
    }
  }
  return shape;
}

int pixelsApart(const std::vector<bool>& a, const std::vector<bool>& b) {
  int apart = 0;
  for (size_t i = 0; i < a.size(); ++i) apart += a[i] != b[i];
  return apart;
}

double hueDegrees(Rgb c) {
  double h = std::atan2(std::sqrt(3.0) * (c.g - c.b), 2.0 * c.r - c.g - c.b) * 180.0 / M_PI;
  return h < 0 ? h + 360.0 : h;
}

double euclidean(Rgb a, Rgb b) {
  return std::sqrt(
      double((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)));
}

double luminance(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

struct Lab {
  double l, a, b;
};

// CIELAB of an sRGB colour (D65 white): distances in it follow what the eye
// sees better than distances in RGB, where a light cyan and a dark teal lie
// far apart and yet read as one colour.
Lab labOf(double r, double g, double b) {
  auto linear = [](double v) {
    v /= 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  auto f = [](double t) {
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
  };
  double lr = linear(r), lg = linear(g), lb = linear(b);
  double x = (0.4124 * lr + 0.3576 * lg + 0.1805 * lb) / 0.95047;
  double y = 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;
  double z = (0.0193 * lr + 0.1192 * lg + 0.9505 * lb) / 1.08883;
  return Lab{116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double labDistance(Lab p, Lab q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

// A falling capsule as the eye sees it: its whole cell, caps and sign
// smeared into one colour, on the black field.
Lab fallingColour(const CapsulePicture& capsule) {
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 24; ++x) {
      Rgb c = capsule.at(x, y);
      r += c.r;
      g += c.g;
      b += c.b;
    }
  }
  constexpr double PIXELS = 24 * 15;
  return labOf(r / PIXELS, g / PIXELS, b / PIXELS);
}

}  // namespace

TEST(ArtLegibility, EveryCapsuleHasAColourOfItsOwnOnItsSideOfTheWheel) {
  // Below this, two capsules' bodies read as the same colour as they fall.
  constexpr double APART = 40.0;
  Picture bonus("Bonus.jpg"), penalty("Malus.jpg");
  ASSERT_TRUE(bonus.loaded() && penalty.loaded());
  std::vector<Rgb> bodies;
  for (const CapsuleRow& row : CAPSULE_TABLE) {
    Rgb body = bodyColour(CapsulePicture{row, row.isBonus ? bonus : penalty});
    bodies.push_back(body);
    double hue = hueDegrees(body);
    if (row.isBonus) {
      EXPECT_TRUE(hue >= 60.0 && hue <= 300.0) << row.legend << ": a bonus in a hot hue " << hue;
    } else {
      EXPECT_TRUE(hue <= 45.0 || hue >= 315.0) << row.legend << ": a penalty in a cool hue " << hue;
    }
  }
  for (size_t i = 0; i < bodies.size(); ++i) {
    for (size_t j = i + 1; j < bodies.size(); ++j)
      EXPECT_GE(euclidean(bodies[i], bodies[j]), APART)
          << CAPSULE_TABLE[i].legend << " and " << CAPSULE_TABLE[j].legend << " look alike";
  }
}

// Two capsules must differ as whole pictures, and their signs in shape, not
// only in colour: red against crimson with small signs, or the same ball
// beside a plus or two dots, are told apart only by a close look.
TEST(ArtLegibility, AnyTwoCapsulesDifferAtAGlance) {
  constexpr double PICTURES_APART = 32.0;  // of 255, the mean over pixels and channels
  constexpr int SIGNS_APART = 15;          // pixels in one sign's colour and not the other's
  Picture bonus("Bonus.jpg"), penalty("Malus.jpg");
  ASSERT_TRUE(bonus.loaded() && penalty.loaded());
  std::vector<CapsulePicture> capsules;
  for (const CapsuleRow& row : CAPSULE_TABLE) {
    capsules.push_back(CapsulePicture{row, row.isBonus ? bonus : penalty});
  }
  for (size_t i = 0; i < capsules.size(); ++i) {
    for (size_t j = i + 1; j < capsules.size(); ++j) {
      const char* a = capsules[i].row.legend;
      const char* b = capsules[j].row.legend;
      EXPECT_GE(meanDifference(capsules[i], capsules[j]), PICTURES_APART) << a << " and " << b;
      EXPECT_GE(pixelsApart(signShape(capsules[i]), signShape(capsules[j])), SIGNS_APART)
          << a << " and " << b;
    }
  }
}

// A capsule in motion shows its colour, not its sign. The slower-balls and
// extra-ball capsules, cyan and teal, were seen as one while falling at 11
// apart in CIELAB, when every other pair lay at least 15 apart.
TEST(ArtLegibility, AnyTwoCapsulesDifferWhileFalling) {
  constexpr double APART = 14.0;
  Picture bonus("Bonus.jpg"), penalty("Malus.jpg");
  ASSERT_TRUE(bonus.loaded() && penalty.loaded());
  std::vector<Lab> colours;
  for (const CapsuleRow& row : CAPSULE_TABLE) {
    colours.push_back(fallingColour(CapsulePicture{row, row.isBonus ? bonus : penalty}));
  }
  for (size_t i = 0; i < colours.size(); ++i) {
    for (size_t j = i + 1; j < colours.size(); ++j)
      EXPECT_GE(labDistance(colours[i], colours[j]), APART)
          << CAPSULE_TABLE[i].legend << " and " << CAPSULE_TABLE[j].legend
          << " look alike while falling";
  }
}

TEST(ArtLegibility, ShotFillsItsCellAndStandsOutOnEveryBrick) {
  Picture shot("Tir.bmp");
  ASSERT_TRUE(shot.loaded());
  std::vector<Rgb> drawn;
  int left = 10, right = -1, top = 10, bottom = -1;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      Rgb c = shot.at(x, y);
      if (c == WHITE) continue;
      drawn.push_back(c);
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GE(int(drawn.size()), 70) << "the shot covers too little of its 10 x 10 cell";
  EXPECT_GE(right - left + 1, 9) << "the shot is too narrow";
  EXPECT_GE(bottom - top + 1, 9) << "the shot is too short";
  int bright =
      int(std::count_if(drawn.begin(), drawn.end(), [](Rgb c) { return luminance(c) >= 200.0; }));
  EXPECT_GE(bright, 12) << "the shot has no bright core to see on the black field";

  // In front of a brick, a good part of the bolt must be much lighter or
  // much darker than the brick's face: hue alone does not read on gold.
  Picture bricks("Brique.jpg");
  ASSERT_TRUE(bricks.loaded());
  for (int type = Soft1; type <= Indestructible; ++type) {
    double face = 0;
    int n = 0;
    for (int y = 5; y < 25; ++y) {
      for (int x = 5; x < 45; ++x, ++n) face += luminance(bricks.at(50 * type + x, y));
    }
    face /= n;
    int standsOut = int(std::count_if(drawn.begin(), drawn.end(), [face](Rgb c) {
      return std::abs(luminance(c) - face) >= 80.0;
    }));
    EXPECT_GE(standsOut, 30) << "the shot is lost in front of a brick of type " << type;
  }
}
