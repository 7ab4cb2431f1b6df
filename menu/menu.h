// The front screen and keeper of the game settings: the main menu with its
// four buttons, the options screen with its nine, and the lives, speed
// factor and display mode that every new game is given.
#pragma once
#include <SDL.h>

#include <array>
#include <bitset>
#include <memory>

#include "../base/outcome.h"
#include "../base/pacer.h"
#include "../base/window_events.h"
#include "buttons.h"
#include "sub_menu.h"

class Menu {
 public:
  Menu();
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // Returns when the player quits or closes the window.
  void runMainMenu(SDL_Surface* screen);
  // BackToMenu when the player leaves the screen, Quit when the window was
  // closed.
  Outcome runOptions(SDL_Surface* screen);

  // The program entry left the display in its window, full screen showing
  // only part of the picture here: the options screen marks the window.
  void startInWindow();

  // Both menu loops, and the games they start, keep this pace.
  void setPacer(const Pacer& newPacer) { pacer = newPacer; }

  int getLives() const { return lives; }
  double getSpeedFactor() const { return speedFactor; }
  DisplayMode getDisplayMode() const { return displayMode; }
  const SubMenu& getButton(ButtonId id) const { return *buttons[std::size_t(id)]; }

 private:
  void loadLabelPictures();
  // The pictures are read before the display exists; once it does, they
  // are put in its pixel format (inFormatOf), which draws the same pixels
  // for less at every turn.
  void fitPicturesTo(const SDL_Surface* screen);
  void placePictures();
  SubMenu& buttonOf(const ButtonRow& row) { return *buttons[std::size_t(row.id)]; }
  void createButtons();
  // Highlights each choice whose value its setting holds, and no other.
  void markChoices();
  bool isChosen(const ButtonRow& row) const;
  void drawButtons(SDL_Surface* screen, MenuScreen shown) const;
  // The hover of the screen's buttons that follow the pointer; it notes in
  // hoverChanges which of them changed.
  void trackPointer(MenuScreen shown, const SDL_MouseMotionEvent& motion);
  // Draws the buttons the last event's hover changed. The loops call it
  // after every event, before the next is taken: a button lights up at once
  // on the screen as it is, which a press queued behind the motion may
  // then hand to a game or to the other screen.
  void drawHoverChanges(SDL_Surface* screen, MenuScreen shown) const;
  // The first button of the screen, in table order, that a press fell on.
  const ButtonRow* buttonUnder(MenuScreen shown, const SDL_MouseButtonEvent& press) const;

  void refreshIfChanged(SDL_Surface* screen, void (Menu::*draw)(SDL_Surface*) const);
  // With nothing left to redraw or push, only the player changes the screen.
  bool still() const { return !screenChanged && !drawnNotShown; }
  void drawMainMenu(SDL_Surface* screen) const;
  // Each returns what the main menu's loop is to do: an action that ends
  // (Quit) or stays (BackToMenu) assigns it, GoOn leaves it as it was.
  Outcome handleMainEvent(SDL_Surface* screen, const Input& input);
  Outcome handleMainPress(SDL_Surface* screen, const SDL_MouseButtonEvent& press);
  // The game is played by the computer in the demonstration.
  Outcome playGame(SDL_Surface* screen, bool demo);

  void drawOptions(SDL_Surface* screen) const;
  // GoOn to stay on the options screen, else the screen's outcome.
  Outcome handleOptionsEvent(SDL_Surface* screen, const Input& input);
  Outcome handleOptionsPress(SDL_Surface* screen, const SDL_MouseButtonEvent& press);
  void choose(SDL_Surface* screen, const ButtonEffect& choice);
  void chooseDisplay(SDL_Surface* screen, DisplayMode mode);

  SDL_Surface* picBackground;
  SDL_Surface* picTitle;
  SDL_Surface* picDifficultyLabel;
  SDL_Surface* picSpeedLabel;
  SDL_Surface* picDisplayLabel;
  SDL_Rect titleRect;
  SDL_Rect difficultyLabelRect;
  SDL_Rect speedLabelRect;
  SDL_Rect displayLabelRect;
  std::array<std::unique_ptr<SubMenu>, BUTTON_COUNT> buttons;  // in table order
  std::bitset<BUTTON_COUNT> hoverChanges;                      // by the event being handled
  int lives;
  double speedFactor;
  DisplayMode displayMode;
  Pacer pacer;
  // Something the screen shows changed (a highlight, a click, a switch of
  // display mode): the next turn redraws and pushes.
  bool screenChanged;
  bool drawnNotShown;  // the last redraw is not pushed yet
};
