/*
 * Builds games on a test display and replaces real waiting with a simulated clock. Each wait a
 * game loop makes through the driver's pacer advances that clock and ends a turn, which runs the
 * test's hook and then the limit check. A pacer given once is stored and handed to each game built
 * afterwards.
 */
#include "game_on_display.h"

#include <gtest/gtest.h>

#include "screen/pointer.h"

namespace testsupport {

Pacer TurnDriver::pacer() {
  return Pacer([this] { return clock; },
               [this](Uint32 ms) {
                 clock += ms;
                 endTurn();
               });
}

void TurnDriver::endTurn() {
  ++turnCount;
  if (onTurn) onTurn(turnCount);
  // Equality makes this fire once: with a limit of 1000, turn 1000 fails the test and queues the
  // keys, and turn 1001 adds nothing.
  if (turnCount == limit) {
    ADD_FAILURE() << "a loop of the game was still turning after " << limit << " turns";
    pushKey(SDLK_p);
    pushKey(SDLK_SPACE);
    pushKey(SDLK_ESCAPE);
  }
}

GameOnDisplay::GameOnDisplay(int lives, double factor, const Prepare& prepare) {
  if (prepare) prepare(dir);
  rebuild(lives, factor);
}

void GameOnDisplay::rebuild(int lives, double factor) {
  // The old game goes before the capture starts, so nothing its destruction prints lands in
  // `output`.
  game.reset();
  testing::internal::CaptureStdout();
  game = std::make_unique<Game>(display.screen(), lives, factor);
  output = testing::internal::GetCapturedStdout();
  if (gamePacer) game->setPacer(*gamePacer);
}

void GameOnDisplay::usePacer(const Pacer& pacer) {
  gamePacer = pacer;
  if (game) game->setPacer(pacer);
}

void aimBall(Game& game, int index, double x, double y, int a, int b) {
  game.placeBall(index, x, y, a, b);
}

void passOn(Game& game, bool demo) { EXPECT_EQ(game.playPass(demo), Outcome::GoOn); }

void savePicture(const TempWorkDir& dir, const std::string& name, SDL_Surface* picture) {
  std::string path = dir.path() + "/images/" + name;
  // A failed ASSERT returns from this function only, so writeSolidPicture still frees its surface.
  ASSERT_EQ(SDL_SaveBMP(picture, path.c_str()), 0) << SDL_GetError();
}

void writeSolidPicture(const TempWorkDir& dir, const std::string& name, int w, int h, Uint8 red,
                       Uint8 green, Uint8 blue) {
  SDL_Surface* picture =
      SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
  ASSERT_NE(picture, nullptr);
  SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, red, green, blue));
  savePicture(dir, name, picture);
  SDL_FreeSurface(picture);
}

Uint16 displayColour(SDL_Surface* screen, Uint8 red, Uint8 green, Uint8 blue) {
  return Uint16(SDL_MapRGB(screen->format, red, green, blue));
}

// SDL_QUERY reads the cursor state without changing it.
bool cursorShown() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

bool inputGrabbed() { return pointerHeld(); }

}  // namespace testsupport
