/*
 * Paces a game's loops without real time: the pacer reads a clock that moves only when it sleeps,
 * and each such sleep counts as one ended turn and runs the test's hook.
 */
#include "game_support.h"

#include <gtest/gtest.h>

namespace testsupport {

Pacer TurnDriver::pacer() {
  // Both callbacks hold this driver's address, so it must outlive the pacer; PlayedGame declares
  // game after driver for that.
  return Pacer([this] { return clock; }, [this](Uint32 ms) {
    clock += ms;
    endTurn();
  });
}

void TurnDriver::endTurn() {
  ++turnCount;
  if (onTurn) onTurn(turnCount);
  // Equality makes the failure and the rescue keys come once.
  if (turnCount == limit) {
    ADD_FAILURE() << "a loop of the game was still turning after " << limit << " turns";
    pushKey(SDLK_p);
    pushKey(SDLK_SPACE);
    pushKey(SDLK_ESCAPE);
  }
}

PlayedGame::PlayedGame(int lives, double factor, bool pictures) {
  if (pictures) dir.copyAllPictures();
  testing::internal::CaptureStdout();
  game = std::make_unique<Game>(display.screen(), lives, factor);
  output = testing::internal::GetCapturedStdout();
  game->setPacer(driver.pacer());
}

void aimBall(Game& game, int index, double x, double y, int a, int b) {
  Ball& ball = game.getBall(index);
  ball.setState(Moving);
  ball.setDirection(a, b);
  ball.setPosition(x, y);
}

void passOn(Game& game, int demo) { EXPECT_EQ(game.playPass(demo), -1); }

}  // namespace testsupport
