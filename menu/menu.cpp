#include "menu.h"

#include "../base/constants.h"
#include "../base/loaders.h"
#include "../base/message_table.h"
#include "../base/window_events.h"
#include "../game/game.h"
#include "../screen/screen.h"
#include "../screen/turn.h"

namespace {

// After every action the pointer goes above the column of buttons, so that
// no button is under it when the menu comes back.
constexpr int POINTER_REST_X = 400;
constexpr int POINTER_REST_Y = 200;

SDL_Surface* loadLabel(const char* path, Message message) {
  SDL_Surface* picture = loadKeyedBmp(path, 0, 0, 0);
  if (picture == nullptr) say(message);
  return picture;
}

// A rectangle at a place, holding the picture's size (0 x 0 without one).
SDL_Rect placeOf(const SDL_Surface* picture, int x, int y) {
  SDL_Rect rect = {Sint16(x), Sint16(y), 0, 0};
  if (picture != nullptr) {
    rect.w = Uint16(picture->w);
    rect.h = Uint16(picture->h);
  }
  return rect;
}

// Blits a whole picture with its top-left corner at the rectangle's corner;
// a failed blit prints the message.
void blitAt(SDL_Surface* picture, SDL_Surface* screen, const SDL_Rect& rect, Message message) {
  SDL_Rect place = rect;
  if (SDL_UpperBlit(picture, nullptr, screen, &place) < 0) say(message);
}

void blitBackground(SDL_Surface* picture, SDL_Surface* screen) {
  if (SDL_UpperBlit(picture, nullptr, screen, nullptr) < 0) {
    say(Message::MenuBackgroundNotShown);
  }
}

}  // namespace

Menu::Menu()
    : picBackground(nullptr),
      picTitle(nullptr),
      picDifficultyLabel(nullptr),
      picSpeedLabel(nullptr),
      picDisplayLabel(nullptr),
      titleRect(),
      difficultyLabelRect(),
      speedLabelRect(),
      displayLabelRect(),
      buttons(),
      hoverChanges(),
      lives(3),
      speedFactor(FACTOR_NORMAL),
      displayMode(DisplayMode::FullScreen),  // the program starts in full screen
      pacer(),
      screenChanged(true),
      drawnNotShown(true) {
  picBackground = loadJpeg("./images/FondMenu.jpg");
  if (picBackground == nullptr) say(Message::MenuBackgroundMissing);
  loadLabelPictures();
  placePictures();
  createButtons();
  markChoices();
}

Menu::~Menu() {
  SDL_FreeSurface(picBackground);
  SDL_FreeSurface(picTitle);
  SDL_FreeSurface(picDifficultyLabel);
  SDL_FreeSurface(picSpeedLabel);
  SDL_FreeSurface(picDisplayLabel);
  // In table order, the main menu's first, after the pictures.
  for (std::unique_ptr<SubMenu>& button : buttons) button.reset();
}

void Menu::loadLabelPictures() {
  picTitle = loadLabel("./images/Titre.bmp", Message::MenuTitleMissing);
  picDifficultyLabel = loadLabel("./images/Difficulte.bmp", Message::LivesLabelMissing);
  picSpeedLabel = loadLabel("./images/Vitesse.bmp", Message::SpeedLabelMissing);
  picDisplayLabel = loadLabel("./images/Affichage.bmp", Message::DisplayLabelMissing);
}

void Menu::placePictures() {
  titleRect = placeOf(picTitle, 72, 50);
  difficultyLabelRect = placeOf(picDifficultyLabel, 100, 100);
  speedLabelRect = placeOf(picSpeedLabel, 100, 250);
  displayLabelRect = placeOf(picDisplayLabel, 100, 400);
}

void Menu::fitPicturesTo(const SDL_Surface* screen) {
  for (SDL_Surface** picture :
       {&picBackground, &picTitle, &picDifficultyLabel, &picSpeedLabel, &picDisplayLabel}) {
    *picture = inFormatOf(*picture, screen);
  }
  for (std::unique_ptr<SubMenu>& button : buttons) button->fitTo(screen);
}

// ---- Main menu ----

// The outcome is looked at only once the queue is empty and the turn has
// waited: with several presses queued in one turn, the last action that
// assigns it decides.
void Menu::runMainMenu(SDL_Surface* screen) {
  fitPicturesTo(screen);
  pacer.restart();
  Outcome outcome = Outcome::BackToMenu;
  screenChanged = true;
  Turn turn{{TurnStep::Show, TurnStep::Events, TurnStep::Pace, TurnStep::Decide},
            [this, screen] {
              refreshIfChanged(screen, &Menu::drawMainMenu);
              return std::nullopt;
            },
            [this, screen, &outcome](const Input& input) {
              Outcome assigned = handleMainEvent(screen, input);
              if (assigned != Outcome::GoOn) outcome = assigned;
              drawHoverChanges(screen, MenuScreen::Main);
              return std::nullopt;
            },
            [&outcome] { return outcome == Outcome::Quit ? unlessGoOn(outcome) : std::nullopt; },
            ScreenSaver::AsItIs,
            [this] { return still(); }};
  runScreen(turn, pacer);
}

// A still screen is neither redrawn nor pushed. A turn after a change shows
// what the previous turn drew and redraws; the turn after it shows that.
void Menu::refreshIfChanged(SDL_Surface* screen, void (Menu::*draw)(SDL_Surface*) const) {
  if (!screenChanged && !drawnNotShown) return;
  presentWhole(screen);
  drawnNotShown = screenChanged;
  if (screenChanged) (this->*draw)(screen);
  screenChanged = false;
}

void Menu::drawMainMenu(SDL_Surface* screen) const {
  blitBackground(picBackground, screen);
  blitAt(picTitle, screen, titleRect, Message::MenuTitleNotShown);
  drawButtons(screen, MenuScreen::Main);
}

Outcome Menu::handleMainEvent(SDL_Surface* screen, const Input& input) {
  hoverChanges.reset();
  switch (input.kind) {
    case InputKind::Press: screenChanged = true; return handleMainPress(screen, input.press);
    case InputKind::Motion:
      trackPointer(MenuScreen::Main, input.motion);
      if (hoverChanges.any()) screenChanged = true;
      return Outcome::GoOn;
    case InputKind::Quit: return Outcome::Quit;
    case InputKind::Repaint: screenChanged = true; return Outcome::GoOn;
    default: return Outcome::GoOn;  // keys included: the main menu answers only the mouse
  }
}

Outcome Menu::handleMainPress(SDL_Surface* screen, const SDL_MouseButtonEvent& press) {
  const ButtonRow* pressed = buttonUnder(MenuScreen::Main, press);
  const Command* command = pressed == nullptr ? nullptr : std::get_if<Command>(&pressed->effect);
  if (command == nullptr) return Outcome::GoOn;
  Outcome outcome = Outcome::GoOn;
  switch (*command) {
    case Command::NewGame: return playGame(screen, false);
    case Command::Demo: return playGame(screen, true);
    case Command::OpenOptions: outcome = runOptions(screen); break;
    case Command::Quit: outcome = Outcome::Quit; break;
    case Command::Back: return Outcome::GoOn;
  }
  putPointerAt(POINTER_REST_X, POINTER_REST_Y);
  return outcome;
}

Outcome Menu::playGame(SDL_Surface* screen, bool demo) {
  Game game(screen, lives, speedFactor);
  game.setPacer(pacer);
  Outcome outcome = game.run(demo);
  putPointerAt(POINTER_REST_X, POINTER_REST_Y);
  return outcome;
}

// ---- Options screen ----

// A return leaves the rest of the queue to the main menu.
Outcome Menu::runOptions(SDL_Surface* screen) {
  fitPicturesTo(screen);
  pacer.restart();
  screenChanged = true;
  Turn turn{{TurnStep::Show, TurnStep::Events, TurnStep::Pace},
            [this, screen] {
              refreshIfChanged(screen, &Menu::drawOptions);
              return std::nullopt;
            },
            [this, screen](const Input& input) {
              Outcome outcome = handleOptionsEvent(screen, input);
              drawHoverChanges(screen, MenuScreen::Options);
              return unlessGoOn(outcome);
            },
            nullptr,
            ScreenSaver::AsItIs,
            [this] { return still(); }};
  return runScreen(turn, pacer);
}

void Menu::drawOptions(SDL_Surface* screen) const {
  blitBackground(picBackground, screen);
  blitAt(picDifficultyLabel, screen, difficultyLabelRect, Message::LivesLabelNotShown);
  blitAt(picSpeedLabel, screen, speedLabelRect, Message::SpeedLabelNotShown);
  blitAt(picDisplayLabel, screen, displayLabelRect, Message::DisplayLabelNotShown);
  drawButtons(screen, MenuScreen::Options);
}

Outcome Menu::handleOptionsEvent(SDL_Surface* screen, const Input& input) {
  hoverChanges.reset();
  switch (input.kind) {
    case InputKind::Motion:
      // The other buttons' highlights mark the chosen values, not the pointer.
      trackPointer(MenuScreen::Options, input.motion);
      if (hoverChanges.any()) screenChanged = true;
      return Outcome::GoOn;
    case InputKind::Key: return input.key == SDLK_ESCAPE ? Outcome::BackToMenu : Outcome::GoOn;
    case InputKind::Quit: return Outcome::Quit;
    case InputKind::Press: screenChanged = true; return handleOptionsPress(screen, input.press);
    case InputKind::Repaint: screenChanged = true; return Outcome::GoOn;
    default: return Outcome::GoOn;
  }
}

Outcome Menu::handleOptionsPress(SDL_Surface* screen, const SDL_MouseButtonEvent& press) {
  const ButtonRow* pressed = buttonUnder(MenuScreen::Options, press);
  if (pressed == nullptr) return Outcome::GoOn;
  const Command* command = std::get_if<Command>(&pressed->effect);
  if (command != nullptr && *command == Command::Back) return Outcome::BackToMenu;
  choose(screen, pressed->effect);
  return Outcome::GoOn;
}

// Pressing the choice already made sets the same value and marks again.
void Menu::choose(SDL_Surface* screen, const ButtonEffect& choice) {
  if (const auto* chosen = std::get_if<LivesChoice>(&choice)) lives = chosen->lives;
  if (const auto* chosen = std::get_if<SpeedChoice>(&choice)) speedFactor = chosen->factor;
  if (const auto* mode = std::get_if<DisplayMode>(&choice)) chooseDisplay(screen, *mode);
  markChoices();
}

void Menu::startInWindow() {
  displayMode = DisplayMode::Windowed;
  markChoices();
}

// The switch is a toggle, so it is made only when the chosen mode differs
// from the one the display is in; whether the platform managed it is not
// known, and the setting follows the choice regardless. Only where full
// screen would show part of the picture (no window manager on a larger
// screen) the window stays, and so does its mark.
void Menu::chooseDisplay(SDL_Surface* screen, DisplayMode mode) {
  if (displayMode == mode) return;
  if (mode == DisplayMode::FullScreen && !fullScreenShowsWhole()) return;
  displayMode = mode;
  // The pointer stays over the point of the picture it was over: the
  // layer's position is the picture's.
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  toggleFullScreen(screen);
  putPointerAt(x, y);
}
