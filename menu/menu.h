// The front screen and keeper of the game settings: the main menu with its
// four buttons, the options screen with its nine, and the lives, speed
// factor and display mode that every new game is given.
#pragma once
#include <SDL.h>

#include "../app/pacer.h"
#include "sub_menu.h"

class Menu {
 public:
  Menu();
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // Returns when the player quits or closes the window.
  void runMainMenu(SDL_Surface* screen);
  // 0: back to the main menu; 1: the window was closed.
  int runOptions(SDL_Surface* screen);

  // Both menu loops, and the games they start, keep this pace.
  void setPacer(const Pacer& newPacer) { pacer = newPacer; }

  int getLives() const { return lives; }
  double getSpeedFactor() const { return speedFactor; }
  int getDisplayMode() const { return displayMode; }
  const SubMenu& getNewGameButton() const { return *newGameButton; }
  const SubMenu& getDemoButton() const { return *demoButton; }
  const SubMenu& getOptionsButton() const { return *optionsButton; }
  const SubMenu& getQuitButton() const { return *quitButton; }
  const SubMenu& getLives1Button() const { return *lives1Button; }
  const SubMenu& getLives3Button() const { return *lives3Button; }
  const SubMenu& getLives5Button() const { return *lives5Button; }
  const SubMenu& getSlowButton() const { return *slowButton; }
  const SubMenu& getNormalButton() const { return *normalButton; }
  const SubMenu& getFastButton() const { return *fastButton; }
  const SubMenu& getFullScreenButton() const { return *fullScreenButton; }
  const SubMenu& getWindowedButton() const { return *windowedButton; }
  const SubMenu& getBackButton() const { return *backButton; }

 private:
  void loadLabelPictures();
  // The pictures are read before the display exists; once it does, they
  // are put in its pixel format (inFormatOf), which draws the same pixels
  // for less at every turn.
  void fitPicturesTo(const SDL_Surface* screen);
  void placePictures();
  void createMainButtons();
  void createOptionButtons();

  void refreshIfChanged(SDL_Surface* screen, void (Menu::*draw)(SDL_Surface*) const);
  void drawMainMenu(SDL_Surface* screen) const;
  void handleMainEvent(SDL_Surface* screen, const SDL_Event& event, int& quit);
  void handleMainPress(SDL_Surface* screen, const SDL_MouseButtonEvent& press, int& quit);
  void playGame(SDL_Surface* screen, int demo, int& quit);

  void drawOptions(SDL_Surface* screen) const;
  // -1 to stay on the options screen, else the screen's result.
  int handleOptionsEvent(SDL_Surface* screen, const SDL_Event& event);
  int handleOptionsPress(SDL_Surface* screen, const SDL_MouseButtonEvent& press);
  void chooseLives(SubMenu* chosen, int value);
  void chooseSpeed(SubMenu* chosen, double value);
  void chooseDisplay(SDL_Surface* screen, int mode);

  SDL_Surface* picBackground;
  SDL_Surface* picTitle;
  SDL_Surface* picDifficultyLabel;
  SDL_Surface* picSpeedLabel;
  SDL_Surface* picDisplayLabel;
  SDL_Rect titleRect;
  SDL_Rect difficultyLabelRect;
  SDL_Rect speedLabelRect;
  SDL_Rect displayLabelRect;
  SubMenu* newGameButton;
  SubMenu* demoButton;
  SubMenu* optionsButton;
  SubMenu* quitButton;
  SubMenu* lives1Button;
  SubMenu* lives3Button;
  SubMenu* lives5Button;
  SubMenu* slowButton;
  SubMenu* normalButton;
  SubMenu* fastButton;
  SubMenu* fullScreenButton;
  SubMenu* windowedButton;
  SubMenu* backButton;
  int lives;
  double speedFactor;
  int displayMode;  // 0 full screen, 1 windowed
  Pacer pacer;
  // Something the screen shows changed (a highlight, a click, a switch of
  // display mode): the next turn redraws and pushes.
  bool screenChanged;
  bool drawnNotShown;  // the last redraw is not pushed yet
};
