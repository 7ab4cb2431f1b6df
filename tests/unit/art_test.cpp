// The committed pictures, read with the game's own loaders, against what the
// drawing relies on: sizes and cells, the key around every keyed shape, no
// halo of near-key pixels, dark places where the digits are drawn, and the
// legend's capsules drawn on the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art_picture.h"
#include "objects/capsule_table.h"
#include "support.h"

namespace {

using arttest::BLACK;
using arttest::isJpeg;
using arttest::keyOf;
using arttest::Picture;
using arttest::Rgb;
using arttest::WHITE;

// A pixel that is not the key but lies within this many counts of it on
// every channel, touching a key pixel, shows as a halo around the shape.
constexpr int NEAR_KEY = 48;

// One row of a size table: EXACT takes w and h as the required size, AT_MOST as limits.
struct Size {
  const char* name;
  int w, h;
};

// A capsule sheet holds one cell for each kind of its family in the table.
int sheetWidth(bool bonus) {
  int cells = 0;
  for (const CapsuleRow& row : CAPSULE_TABLE) cells += row.isBonus == bonus;
  return cells * CAPSULE_WIDTH;
}

// Exact sizes: the sheets' cells, the panel cut at 193 x 600, the borders at
// their places and the full screens.
// clang-format off
const std::vector<Size> EXACT = {
    {"Brique.jpg", 550, 30},         {"Raquette.bmp", 225, 15},   {"RaquetteTir.bmp", 225, 15},
    {"Balle.bmp", 12, 12},           {"Tir.bmp", 10, 10},         {"Score.bmp", 160, 23},
    {"FondInfos.jpg", 200, 607},
    {"Bonus.jpg", sheetWidth(true), 15},                          {"Malus.jpg", sheetWidth(false), 15},
    {"BordureGauche.bmp", 7, 600},   {"BordureHaut.bmp", 800, 7}, {"BordureDroite.bmp", 7, 600},
    {"BordureMilieu.bmp", 7, 586},   {"BordureBas.bmp", 193, 7},  {"Pause.jpg", 400, 200},
    {"PassageNiveau.jpg", 800, 600}, {"Gagne.jpg", 800, 600},     {"Perdu.jpg", 800, 600},
    {"FondMenu.jpg", 800, 600},      {"Icone.bmp", 64, 64}};
// clang-format on

// Upper bounds: the title and labels must stay clear of what lies below them.
const std::vector<Size> AT_MOST = {{"Titre.bmp", 656, 210},
                                   {"Difficulte.bmp", 600, 45},
                                   {"Vitesse.bmp", 600, 45},
                                   {"Affichage.bmp", 600, 45}};

// The two pictures of one button, which share a single size.
struct Button {
  const char* normal;
  const char* highlighted;
  int w, h;
};

const std::vector<Button> BUTTONS = {
    {"NouveauJeu.bmp", "NouveauJeuSur.bmp", 300, 56}, {"Demo.bmp", "DemoSur.bmp", 300, 56},
    {"Options.bmp", "OptionsSur.bmp", 300, 56},       {"Quitter.bmp", "QuitterSur.bmp", 300, 56},
    {"Vie1.bmp", "Vie1Clique.bmp", 130, 60},          {"Vie3.bmp", "Vie3Clique.bmp", 130, 60},
    {"Vie5.bmp", "Vie5Clique.bmp", 130, 60},          {"Lent.bmp", "LentClique.bmp", 130, 60},
    {"Normal.bmp", "NormalClique.bmp", 130, 60},      {"Rapide.bmp", "RapideClique.bmp", 130, 60},
    {"PleinEcran.bmp", "PleinEcranSur.bmp", 180, 60}, {"Fenetre.bmp", "FenetreSur.bmp", 180, 60},
    {"Retour.bmp", "RetourSur.bmp", 300, 45}};

// Checks one cell of a sheet, or a whole picture when given its full size. The far corners are
// inclusive, hence the - 1: the paddle cell at x0 = 50, w = 75, h = 15 is read at columns 50 and
// 124 and rows 0 and 14, with its middle at (87, 7). The middle must differ from the key, or an
// entirely blank cell would pass.
void expectCornersKeyed(const Picture& pic, const std::string& what, int x0, int y0, int w, int h,
                        Rgb key) {
  for (auto [x, y] :
       {std::pair{x0, y0}, {x0 + w - 1, y0}, {x0, y0 + h - 1}, {x0 + w - 1, y0 + h - 1}})
    EXPECT_EQ(pic.at(x, y), key) << what << ": corner (" << x << ", " << y << ") is not the key";
  EXPECT_FALSE(pic.at(x0 + w / 2, y0 + h / 2) == key) << what << ": its middle is transparent";
}

// Where the panel shows a capsule's picture: the place whose middle (the
// body and sign between the caps, which no ground changes) is nearest the
// cell's, searched over the panel's left part; and how near, per channel.
struct Found {
  int x, y;
  double meanDifference;
};

Found findCapsule(const std::vector<std::vector<Rgb>>& panel, const Picture& sheet, int cell) {
  std::vector<Rgb> middle;
  for (int cy = 3; cy <= 11; ++cy) {
    for (int cx = 6; cx <= 17; ++cx) middle.push_back(sheet.at(24 * cell + cx, cy));
  }
  Found best{0, 0, 1e9};
  for (int y = 0; y + 15 <= int(panel.size()); ++y) {
    for (int x = 0; x + 24 <= int(panel[y].size()); ++x) {
      int sum = 0;
      auto q = middle.begin();
      for (int cy = 3; cy <= 11; ++cy) {
        for (int cx = 6; cx <= 17; ++cx, ++q) {
          Rgb p = panel[y + cy][x + cx];
          sum += std::abs(p.r - q->r) + std::abs(p.g - q->g) + std::abs(p.b - q->b);
        }
      }
      double mean = sum / double(3 * middle.size());
      if (mean < best.meanDifference) best = Found{x, y, mean};
    }
  }
  return best;
}

}  // namespace

TEST(Art, EveryPictureLoadsWithTheGamesLoaders) {
  // An empty or short list would otherwise let the loop pass with little or nothing checked. The
  // tables below add up to the same number: 19 in EXACT, 4 in AT_MOST and two for each of the 13
  // in BUTTONS.
  ASSERT_EQ(testsupport::allPictureNames().size(), 49u);
  for (const std::string& name : testsupport::allPictureNames()) {
    Picture pic(name);
    ASSERT_TRUE(pic.loaded()) << name << ": " << SDL_GetError();
    // A BMP must carry a colour key and a JPEG must not.
    EXPECT_EQ((pic.get()->flags & SDL_SRCCOLORKEY) != 0, !isJpeg(name)) << name;
  }
}

TEST(Art, SizesFitTheCellsAndPlaces) {
  for (const Size& s : EXACT) {
    Picture pic(s.name);
    ASSERT_TRUE(pic.loaded()) << s.name;
    EXPECT_EQ(pic.width(), s.w) << s.name;
    EXPECT_EQ(pic.height(), s.h) << s.name;
  }
  for (const Size& s : AT_MOST) {
    Picture pic(s.name);
    ASSERT_TRUE(pic.loaded()) << s.name;
    EXPECT_LE(pic.width(), s.w) << s.name;
    EXPECT_LE(pic.height(), s.h) << s.name;
    // Upper limits alone would accept a picture with no pixels.
    EXPECT_GT(pic.width() * pic.height(), 0) << s.name;
  }
  for (const Button& b : BUTTONS) {
    Picture normal(b.normal);
    Picture high(b.highlighted);
    ASSERT_TRUE(normal.loaded() && high.loaded()) << b.normal;
    EXPECT_EQ(normal.width(), b.w) << b.normal;
    EXPECT_EQ(normal.height(), b.h) << b.normal;
    // The highlighted picture is compared with the normal one, so a mismatch between the pair is
    // reported under its own name.
    EXPECT_EQ(high.width(), normal.width()) << b.highlighted;
    EXPECT_EQ(high.height(), normal.height()) << b.highlighted;
  }
}

TEST(Art, KeySurroundsEveryKeyedShape) {
  {
    Picture ball("Balle.bmp");
    ASSERT_TRUE(ball.loaded());
    expectCornersKeyed(ball, "ball", 0, 0, 12, 12, WHITE);
    Picture shot("Tir.bmp");
    ASSERT_TRUE(shot.loaded());
    expectCornersKeyed(shot, "shot", 0, 0, 10, 10, WHITE);
    // The window's icon is a rounded tile: its corners are cut away.
    Picture icon("Icone.bmp");
    ASSERT_TRUE(icon.loaded());
    expectCornersKeyed(icon, "window icon", 0, 0, icon.width(), icon.height(), BLACK);
  }
  for (const char* sheet : {"Raquette.bmp", "RaquetteTir.bmp"}) {
    Picture pic(sheet);
    ASSERT_TRUE(pic.loaded());
    for (auto [x, w] : {std::pair{0, 50}, {50, 75}, {125, 100}})
      expectCornersKeyed(pic, std::string(sheet) + " width " + std::to_string(w), x, 0, w, 15,
                         WHITE);
  }
  for (const Button& b : BUTTONS) {
    for (const char* name : {b.normal, b.highlighted}) {
      Picture pic(name);
      ASSERT_TRUE(pic.loaded()) << name;
      expectCornersKeyed(pic, name, 0, 0, pic.width(), pic.height(), BLACK);
    }
  }
  // The title and labels are loose shapes: their whole outline is the key.
  for (const Size& s : AT_MOST) {
    Picture pic(s.name);
    ASSERT_TRUE(pic.loaded());
    int opaque = 0;
    for (int x = 0; x < pic.width(); ++x)
      opaque += !(pic.at(x, 0) == BLACK) + !(pic.at(x, pic.height() - 1) == BLACK);
    for (int y = 0; y < pic.height(); ++y)
      opaque += !(pic.at(0, y) == BLACK) + !(pic.at(pic.width() - 1, y) == BLACK);
    EXPECT_EQ(opaque, 0) << s.name << " has opaque pixels on its outline";
  }
  // Every digit has a drawn glyph with the key on its cell's outer columns.
  Picture digits("Score.bmp");
  ASSERT_TRUE(digits.loaded());
  for (int d = 0; d < 10; ++d) {
    int opaque = 0;
    for (int y = 0; y < 23; ++y) {
      for (int x = 0; x < 16; ++x) opaque += !(digits.at(16 * d + x, y) == BLACK);
    }
    EXPECT_GT(opaque, 40) << "digit " << d;
    for (int y = 0; y < 23; ++y)
      EXPECT_EQ(digits.at(16 * d, y), BLACK) << "digit " << d << " touches its left neighbour";
  }
}

TEST(Art, NoKeyedPictureHasAHalo) {
  std::vector<std::string> names = testsupport::allPictureNames();
  names.push_back("Icone.bmp");
  for (const std::string& name : names) {
    if (isJpeg(name)) continue;
    Picture pic(name);
    ASSERT_TRUE(pic.loaded()) << name;
    const Rgb key = keyOf(name);
    int halo = 0;
    std::string first;
    for (int y = 0; y < pic.height(); ++y) {
      for (int x = 0; x < pic.width(); ++x) {
        Rgb c = pic.at(x, y);
        if (c == key || c.distance(key) > NEAR_KEY) continue;
        bool touchesKey = false;
        for (int dy = -1; dy <= 1 && !touchesKey; ++dy) {
          for (int dx = -1; dx <= 1 && !touchesKey; ++dx) {
            int nx = x + dx, ny = y + dy;
            touchesKey = nx >= 0 && ny >= 0 && nx < pic.width() && ny < pic.height() &&
                         pic.at(nx, ny) == key;
          }
        }
        if (!touchesKey) continue;
        if (halo++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
    EXPECT_EQ(halo, 0) << name << ": near-key pixels next to the key, first at " << first;
  }
}

// JPEG cells are cut at 50- and 24-pixel steps; colour must not spill over.
TEST(Art, SheetCellsStayApart) {
  constexpr int DARK = 12;
  Picture bricks("Brique.jpg");
  ASSERT_TRUE(bricks.loaded());
  for (int y = 0; y < 30; ++y) {
    // The first 50-pixel cell has to be dark throughout. ASSERT stops at the first bad pixel
    // instead of reporting up to 1500 of them.
    for (int x = 0; x < 50; ++x)
      ASSERT_LE(bricks.at(x, y).distance(BLACK), DARK) << "empty brick cell at " << x << ", " << y;
  }
  // At 24 columns a cell, 8 cells make the 192 of Bonus.jpg and 3 make the 72 of Malus.jpg.
  for (auto [name, cells] : {std::pair{"Bonus.jpg", 8}, {"Malus.jpg", 3}}) {
    Picture pic(name);
    ASSERT_TRUE(pic.loaded());
    for (int c = 0; c < cells; ++c) {
      // Corners may be up to 3 * 12 = 36 from black. Cell 2 starts at column 48, so its corners
      // are read at columns 48 and 71.
      for (auto [x, y] : {std::pair{0, 0}, {23, 0}, {0, 14}, {23, 14}})
        EXPECT_LE(pic.at(24 * c + x, y).distance(BLACK), 3 * DARK)
            << name << " cell " << c << " corner " << x << ", " << y;
      // The centre must be further from black than the corners are allowed to be, so an empty cell
      // fails.
      EXPECT_GT(pic.at(24 * c + 12, 7).distance(BLACK), 60) << name << " cell " << c;
    }
  }
}

// The black-keyed digits are drawn over the panel; where they go, the panel
// must be dark and plain so that they read.
TEST(Art, PanelIsDarkWhereTheDigitsGo) {
  // Places are given in screen columns, and subtracting this turns them into panel columns: the
  // score's 654 to 765 become 47 to 158.
  constexpr int PANEL_X = 607;
  constexpr int DARK = 40;
  Picture panel("FondInfos.jpg");
  ASSERT_TRUE(panel.loaded());
  struct Place {
    const char* what;
    int x0, y0, x1, y1;
  };
  // x1 and y1 are exclusive. The score area is 112 x 23, room for seven 16 x 23 digit cells; lives
  // and level have room for one each.
  for (const Place& p : {Place{"score", 654, 75, 766, 98}, Place{"lives", 654, 180, 670, 203},
                         Place{"level", 654, 285, 670, 308}}) {
    for (int y = p.y0; y < p.y1; ++y) {
      for (int x = p.x0; x < p.x1; ++x)
        ASSERT_LE(panel.at(x - PANEL_X, y).distance(BLACK), DARK)
            << p.what << " place at screen " << x << ", " << y;
    }
  }
}

// The legend shows each capsule as it falls, but on the panel's slate: the
// corners its rounded ends leave are the slate beside it, not the black of
// the play field the sheets' cells are shaped on.
TEST(Art, LegendShowsEveryCapsuleOnTheSlate) {
  constexpr double SAME_PICTURE = 6.0;  // the two JPEGs' own error, per channel
  // The slate's grain and the JPEG's ringing beside a vivid capsule; black
  // lies 50 or more from the slate.
  constexpr int SLATE_SPREAD = 24;
  Picture panel("FondInfos.jpg"), bonus("Bonus.jpg"), penalty("Malus.jpg");
  ASSERT_TRUE(panel.loaded() && bonus.loaded() && penalty.loaded());
  std::vector<std::vector<Rgb>> left(size_t(panel.height()));
  for (int y = 0; y < panel.height(); ++y) {
    for (int x = 0; x < 100; ++x) left[size_t(y)].push_back(panel.at(x, y));
  }
  for (const CapsuleRow& row : CAPSULE_TABLE) {
    Found at = findCapsule(left, row.isBonus ? bonus : penalty, row.cell);
    ASSERT_LE(at.meanDifference, SAME_PICTURE) << row.legend << ": not in the legend";
    ASSERT_GE(at.x, 3) << row.legend;
    for (auto [cx, cy] : {std::pair{0, 0}, {23, 0}, {0, 14}, {23, 14}}) {
      // The slate three pixels left of the capsule, on the corner's row.
      Rgb slate = panel.at(at.x - 3, at.y + cy);
      Rgb corner = panel.at(at.x + cx, at.y + cy);
      EXPECT_LE(corner.distance(slate), SLATE_SPREAD)
          << row.legend << ": corner (" << cx << ", " << cy << ") of the capsule at panel (" << at.x
          << ", " << at.y << ") is not the slate";
    }
  }
}
