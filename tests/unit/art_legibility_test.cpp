// What lets a new player read the play field at a glance: every capsule in a
// colour of its own, the bonuses cool and the penalties hot, and a shot that
// fills its cell and stands out in front of bricks of every family.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art_picture.h"

namespace {

using arttest::Picture;
using arttest::Rgb;
using arttest::WHITE;

struct CapsuleCell {
  const char* sheet;
  int cell;
  bool bonus;
  const char* meaning;
};

const std::vector<CapsuleCell> CAPSULES = {
    {"Bonus.jpg", 0, true, "1000 points"},        {"Bonus.jpg", 1, true, "5000 points"},
    {"Bonus.jpg", 2, true, "10000 points"},       {"Bonus.jpg", 3, true, "one more life"},
    {"Bonus.jpg", 4, true, "wider paddle"},       {"Bonus.jpg", 5, true, "slower balls"},
    {"Bonus.jpg", 6, true, "one more ball"},      {"Bonus.jpg", 7, true, "shooting paddle"},
    {"Malus.jpg", 0, false, "reversed controls"}, {"Malus.jpg", 1, false, "narrower paddle"},
    {"Malus.jpg", 2, false, "faster balls"}};

// The capsule's body: the rows above and below its sign, between its caps.
Rgb bodyColour(const Picture& sheet, int cell) {
  int r = 0, g = 0, b = 0, n = 0;
  for (int y : {3, 12}) {
    for (int x = 6; x <= 17; ++x, ++n) {
      Rgb c = sheet.at(24 * cell + x, y);
      r += c.r;
      g += c.g;
      b += c.b;
    }
  }
  return Rgb{Uint8(r / n), Uint8(g / n), Uint8(b / n)};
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

}  // namespace

TEST(ArtLegibility, EveryCapsuleHasAColourOfItsOwnOnItsSideOfTheWheel) {
  // Below this, two capsules' bodies read as the same colour as they fall.
  constexpr double APART = 40.0;
  std::vector<Rgb> bodies;
  for (const CapsuleCell& c : CAPSULES) {
    Picture sheet(c.sheet);
    ASSERT_TRUE(sheet.loaded()) << c.sheet;
    Rgb body = bodyColour(sheet, c.cell);
    bodies.push_back(body);
    double hue = hueDegrees(body);
    if (c.bonus) {
      EXPECT_TRUE(hue >= 60.0 && hue <= 300.0) << c.meaning << ": a bonus in a hot hue " << hue;
    } else {
      EXPECT_TRUE(hue <= 45.0 || hue >= 315.0) << c.meaning << ": a penalty in a cool hue " << hue;
    }
  }
  for (size_t i = 0; i < bodies.size(); ++i) {
    for (size_t j = i + 1; j < bodies.size(); ++j)
      EXPECT_GE(euclidean(bodies[i], bodies[j]), APART)
          << CAPSULES[i].meaning << " and " << CAPSULES[j].meaning << " look alike";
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
  for (int type = 1; type <= 10; ++type) {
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
