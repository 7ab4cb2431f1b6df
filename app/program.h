// The whole run of the program: the menu, the display, the banners.
#pragma once
#include <functional>

class Menu;

// Runs the program from the menu's construction to its destruction and
// returns the exit code, always 0. The hook, when given, is called with the
// menu once the display is open, just before the main menu starts; tests
// use it to queue events and to set the pace.
int runProgram(const std::function<void(Menu&)>& beforeMainMenu = {});
