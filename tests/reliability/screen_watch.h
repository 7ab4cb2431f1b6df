// Stands in for the player in front of the pause and the waiting screens.
//
// Those loops run inside a pass and poll the event queue until they see
// their key, turning at the pace of the game's pacer. The watch hands the
// game a pacer on a simulated clock; a turn that ends inside a pass means
// such a loop has emptied the queue without its key, and the watch then
// presses Space, Escape and P at once: each of these loops takes the whole
// queue in its next turn, so exactly the key it waits for acts and nothing
// is left behind. A loop that still turns after that is a hang, reported
// and ended with abort.
#pragma once
#include "base/pacer.h"

class ScreenWatch {
 public:
  ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // A pacer for Game::setPacer; it refers to this watch, which must outlive
  // the game.
  Pacer pacer();

  // Brackets a call of playPass.
  void beginPass();
  void endPass();

  // Waiting loops answered so far, and in the last pass.
  long answers() const { return answerCount; }
  int turnsInLastPass() const { return lastPassTurns; }

 private:
  void turnEnded(Uint32 milliseconds);

  Uint32 clock;
  bool inPass;
  int passTurns;
  int lastPassTurns;
  long answerCount;
};
