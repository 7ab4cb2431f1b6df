// The thirteen buttons of the two menu screens as one table, a row per
// button: its pictures, its place and what a press on it does. The rows
// are in the order the buttons are loaded, drawn and asked about a press:
// the main menu's four, then the options screen's nine.
#pragma once
#include <array>
#include <cstddef>
#include <variant>

enum class ButtonId {
  NewGame,
  Demo,
  Options,
  Quit,
  Lives1,
  Lives3,
  Lives5,
  Slow,
  Normal,
  Fast,
  FullScreen,
  Windowed,
  Back,
};
constexpr std::size_t BUTTON_COUNT = 13;

enum class MenuScreen { Main, Options };

// What a press does on a button that is not a choice.
enum class Command { NewGame, Demo, OpenOptions, Quit, Back };

// The choices of the options screen: a button of a choice shows its
// highlighted picture while the setting holds its value.
struct LivesChoice {
  int lives;
};
struct SpeedChoice {
  double factor;
};
enum class DisplayMode { FullScreen = 0, Windowed = 1 };

using ButtonEffect = std::variant<Command, LivesChoice, SpeedChoice, DisplayMode>;

struct ButtonRow {
  ButtonId id;
  MenuScreen screen;
  const char* normalPicture;
  const char* highlightedPicture;
  int x;  // top-left corner on the display
  int y;
  ButtonEffect effect;
};

const std::array<ButtonRow, BUTTON_COUNT>& buttonRows();

// Commands follow the pointer; choices mark the chosen value instead.
inline bool followsPointer(const ButtonRow& row) {
  return std::holds_alternative<Command>(row.effect);
}
