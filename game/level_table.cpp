/*
 * Keeps the built-in levels as string literals and copies them, in the constructor, into the
 * table's own arrays, which brickCharAt and capsuleCharAt then read through one pointer per level.
 * Game's loaders ask for cell row * GRID_COLUMNS + column and pass the character to makeBrick or
 * makeCapsule. Position alone gives a character its place, so one dropped or added in a string
 * shifts all the cells after it.
 */
#include "level_table.h"

#include <cstring>

namespace {

// clang-format off
// One string per level, the eight rows of twelve cells run together.
const char* const BUILT_IN_BRICKS[LEVEL_COUNT] = {
    "gggggggggggg" "dddddddddddd" "aaaaaaaaaaaa" "000000000000"
    "000000000000" "gggggggggggg" "dddddddddddd" "aaaaaaaaaaaa",

    "hhhhhhhhhhhh" "eeeeeeeeeeee" "bbbbbbbbbbbb" "j0000jj0000j"
    "j0000jj0000j" "gggggggggggg" "dddddddddddd" "aaaaaaaaaaaa",

    "gggggiiggggg" "dddffddffddd" "cccaaaaaaccc" "00000jj00000"
    "000jjjjjj000" "hhhgggggghhh" "dddeeddeeddd" "aaaaabbaaaaa",

    "hhhhgggghhhh" "eeeeddddeeee" "000jaaaaj000" "j00jjjjjj00j"
    "j0000jj0000j" "gggggjjggggg" "dddddddddddd" "aaaaaaaaaaaa",

    "cccccccccccc" "ffffffffffff" "iiiiiiiiiiii" "00g00gg00g00"
    "00g00gg00g00" "hhhhhhhhhhhh" "eeeeeeeeeeee" "bbbbbbbbbbbb",

    "hhgggggggggg" "iijjjjjjjjjj" "0000000000dd" "ddddddddddee"
    "jjjjjjjjjjff" "aa0000000000" "bbaaaaaaaaaa" "ccjjjjjjjjjj",

    "0ccc00000000" "ajcj0fff0000" "ajgjdjfj0000" "ajgjdjaj0iii"
    "ajgjdjajgjij" "ajhjdjbjgjej" "ajijdjcjgjfj" "ajjjdjjjgjjj",

    "ehjjjjjjjjjj" "gjj0c000000j" "fij0jadgafij" "jdj0jdgafiaj"
    "ehj0jgafiadj" "ajj0jafiadgj" "abb0jfiddgaj" "ajjjjjjjjjjj",

    "gggjhhhhjggg" "000fjiijf000" "ddd0ejje0ddd" "jjjd0dd0djjj"
    "ccjcc00ccjcc" "000bjggjb000" "aaaajddjaaaa" "jjjjjaajjjjj",

    "cficficficfi" "ficficficfic" "icficficficf" "cficficficfi"
    "ficficficfic" "jcjijfijfjcj" "behbehbehbeh" "djajgjjgjdja",
};

// Same cell order as the bricks: the 'r' at index 0 shares row 0, column 0 with the first 'g' of
// level 0.
const char* const LEVEL0_CAPSULES =
    "r0s00000l000" "p00to00l0k00" "0k000s00u00q" "000000000000"
    "000000000000" "qp0t0k00p0o0" "00000000k0t0" "00k00s0u0000";

const char* const LEVEL1_CAPSULES =
    "n0t0m0o0k00t" "0sq0l0p0up00" "o00s0r0tlt0q" "000000000000"
    "000000000000" "0o0up0lsr0k0" "0sq00s0tk00u" "k000k0o000t0";

// Only the first two levels hide capsules; the others share this empty grid.
const char* const NO_CAPSULES =
    "000000000000" "000000000000" "000000000000" "000000000000"
    "000000000000" "000000000000" "000000000000" "000000000000";

// clang-format on
}  // namespace

LevelTable::LevelTable() : brickLevels(), brickLayout(), capsuleLevels(), capsuleLayout() {
  for (int level = 0; level < LEVEL_COUNT; ++level) {
    const char* capsules = level == 0   ? LEVEL0_CAPSULES
                           : level == 1 ? LEVEL1_CAPSULES
                                        : NO_CAPSULES;
    // The length is fixed and the literal's terminator is left behind, so each string must hold at
    // least GRID_CELLS characters or the copy reads past its end.
    std::memcpy(brickLayout[level], BUILT_IN_BRICKS[level], GRID_CELLS);
    std::memcpy(capsuleLayout[level], capsules, GRID_CELLS);
    // The pointers aim into this object's own arrays, so they hold only while it lives.
    brickLevels[level] = brickLayout[level];
    capsuleLevels[level] = capsuleLayout[level];
  }
}
