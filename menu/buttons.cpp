/*
 * Defines the menu's buttons as one constant table, which buttonRows hands out by reference, so
 * callers share the same static rows. The menu looks up the row under a press and acts on the
 * alternative its effect holds: a Command is carried out, while a choice sets the lives, the speed
 * factor or the display mode. The same distinction decides whether a button's highlight follows
 * the pointer or marks the current setting.
 */
#include "buttons.h"

#include "../base/constants.h"

namespace {

using Id = ButtonId;
using Screen = MenuScreen;

// clang-format off
constexpr std::array<ButtonRow, BUTTON_COUNT> ROWS = {{
  // button        screen           normal picture               highlighted picture            x    y    press
  {Id::NewGame,    Screen::Main,    "./images/NouveauJeu.bmp",   "./images/NouveauJeuSur.bmp",  250, 270, Command::NewGame},
  {Id::Demo,       Screen::Main,    "./images/Demo.bmp",         "./images/DemoSur.bmp",        250, 340, Command::Demo},
  {Id::Options,    Screen::Main,    "./images/Options.bmp",      "./images/OptionsSur.bmp",     250, 410, Command::OpenOptions},
  {Id::Quit,       Screen::Main,    "./images/Quitter.bmp",      "./images/QuitterSur.bmp",     250, 480, Command::Quit},
  {Id::Lives1,     Screen::Options, "./images/Vie1.bmp",         "./images/Vie1Clique.bmp",     200, 150, LivesChoice{1}},
  {Id::Lives3,     Screen::Options, "./images/Vie3.bmp",         "./images/Vie3Clique.bmp",     350, 150, LivesChoice{3}},
  {Id::Lives5,     Screen::Options, "./images/Vie5.bmp",         "./images/Vie5Clique.bmp",     500, 150, LivesChoice{5}},
  {Id::Slow,       Screen::Options, "./images/Lent.bmp",         "./images/LentClique.bmp",     180, 300, SpeedChoice{FACTOR_SLOW}},
  {Id::Normal,     Screen::Options, "./images/Normal.bmp",       "./images/NormalClique.bmp",   330, 300, SpeedChoice{FACTOR_NORMAL}},
  {Id::Fast,       Screen::Options, "./images/Rapide.bmp",       "./images/RapideClique.bmp",   480, 300, SpeedChoice{FACTOR_FAST}},
  {Id::FullScreen, Screen::Options, "./images/PleinEcran.bmp",   "./images/PleinEcranSur.bmp",  210, 450, DisplayMode::FullScreen},
  {Id::Windowed,   Screen::Options, "./images/Fenetre.bmp",      "./images/FenetreSur.bmp",     410, 450, DisplayMode::Windowed},
  {Id::Back,       Screen::Options, "./images/Retour.bmp",       "./images/RetourSur.bmp",      250, 550, Command::Back},
}};
// clang-format on

// A button's place in the table is its id, which the owner indexes by.
constexpr bool inIdOrder() {
  for (std::size_t index = 0; index < ROWS.size(); ++index) {
    // ButtonId counts from 0, so row 4 has to be Lives1; two swapped rows make this false.
    if (ROWS[index].id != ButtonId(index)) return false;
  }
  return true;
}
// Also catches a row left out: the unfilled last element is zero-initialized, its id reads as
// NewGame, and the build stops.
static_assert(inIdOrder(), "the rows must follow the order of ButtonId");

}  // namespace

const std::array<ButtonRow, BUTTON_COUNT>& buttonRows() { return ROWS; }
