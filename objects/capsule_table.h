// Every capsule kind in one row: how a level names it, where its picture
// is, what it does when caught and how the side panel's legend shows it.
// The art generator reads this table too (tools/art/capsule_table.py reads
// the rows below by their shape: keep one row a line, in this order of
// fields), so a new kind is one row here and a sign in tools/art/capsules.py.
#pragma once
#include <cstdint>

#include "../base/constants.h"

// What a caught capsule does to the game.
enum class CapsuleEffect {
  AddScore,
  AddLife,
  GrowPaddle,
  SlowDown,
  AddBall,
  StartShooting,
  ReverseControls,
  ShrinkPaddle,
  SpeedUp
};

struct CapsuleRow {
  CapsuleKind kind;
  char letter;   // in a level's capsule grid
  bool isBonus;  // the family: the bonus sheet, else the penalty sheet
  int cell;      // the picture's cell in its family's sheet, from 0
  CapsuleEffect effect;
  int points;  // what AddScore adds; 0 for the other effects
  // The side panel's line, UTF-8. The game never draws it: the art draws
  // it into the panel's picture (tools/art/panel.py), read from this table.
  const char* legend;
  std::uint32_t body;  // the picture's body colour, 0xRRGGBB
  std::uint32_t sign;  // the colour of the sign drawn on it
};

// clang-format off
// The bonuses take the cool half of the colour wheel, the penalties the hot
// half, so a glance tells a gift from a trap before the sign is read. The
// slower balls are frost, the one pale capsule: in cyan they passed for the
// teal extra ball as both fell.
inline constexpr CapsuleRow CAPSULE_TABLE[] = {
  // kind            letter bonus cell effect                          points legend                  body      sign
  {Points1000,       'k', true,  0, CapsuleEffect::AddScore,        1000,  "1 000 points",         0x48A4F6, 0xFFEC78},
  {Points5000,       'l', true,  1, CapsuleEffect::AddScore,        5000,  "5 000 points",         0x283ECE, 0xFFDC5A},
  {Points10000,      'm', true,  2, CapsuleEffect::AddScore,        10000, "10 000 points",        0x8034D6, 0xFFE26E},
  {ExtraLife,        'n', true,  3, CapsuleEffect::AddLife,         0,     "Une vie de plus",      0x1EA042, 0xFFECF0},
  {WiderPaddle,      'o', true,  4, CapsuleEffect::GrowPaddle,      0,     "Raquette élargie",     0x80B210, 0xFAFFEC},
  {SlowerBalls,      'p', true,  5, CapsuleEffect::SlowDown,        0,     "Balles ralenties",     0xE4F2F6, 0x163A70},
  {ExtraBall,        'q', true,  6, CapsuleEffect::AddBall,         0,     "Une balle de plus",    0x108070, 0xF0FAFF},
  {ShootingPaddle,   'r', true,  7, CapsuleEffect::StartShooting,   0,     "Raquette canon (6 s)", 0x465C80, 0xFFD628},
  {ReversedControls, 's', false, 0, CapsuleEffect::ReverseControls, 0,     "Commandes inversées",  0xC41614, 0xFFE650},
  {NarrowerPaddle,   't', false, 1, CapsuleEffect::ShrinkPaddle,    0,     "Raquette rétrécie",    0xEA6C00, 0xFFF4BE},
  {FasterBalls,      'u', false, 2, CapsuleEffect::SpeedUp,         0,     "Balles accélérées",    0xCE1468, 0xFFE678},
};
// clang-format on

inline constexpr int CAPSULE_KIND_COUNT = sizeof CAPSULE_TABLE / sizeof CAPSULE_TABLE[0];

// The row of a kind, or null for NoCapsule and anything outside the table.
constexpr const CapsuleRow* capsuleRow(CapsuleKind kind) {
  for (const CapsuleRow& row : CAPSULE_TABLE) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// The row a level's letter names, or null.
constexpr const CapsuleRow* capsuleRowOf(char letter) {
  for (const CapsuleRow& row : CAPSULE_TABLE) {
    if (row.letter == letter) return &row;
  }
  return nullptr;
}
