// The ten built-in levels: for each, a grid of brick characters and a grid
// of capsule characters, 96 characters each, row-major, no terminator.
#pragma once
#include "../base/constants.h"

class LevelTable {
 public:
  LevelTable();
  char brickCharAt(int cell, int level) const { return brickLevels[level][cell]; }
  char capsuleCharAt(int cell, int level) const { return capsuleLevels[level][cell]; }

 private:
  const char* brickLevels[LEVEL_COUNT];
  char brickLayout[LEVEL_COUNT][GRID_CELLS];
  const char* capsuleLevels[LEVEL_COUNT];
  char capsuleLayout[LEVEL_COUNT][GRID_CELLS];
};
