// What a loop, a pass or a screen hands back to its caller. The numbers
// are fixed: the trace tool prints them.
#pragma once

enum class Outcome {
  GoOn = -1,       // stay where we are
  BackToMenu = 0,  // the game is over or the options screen was left
  Quit = 1         // the window was closed: the program ends
};
