/*
 * Walks the steps in `order`, and the first outcome passes up through step and oneTurn, skipping
 * the steps after it. runScreen repeats this until an outcome comes, so some step must be able to
 * give one. takeTurn makes a single pass.
 */
#include "turn.h"

#include "display.h"
#include "screen_saver.h"

namespace {

std::optional<Outcome> takeEvents(const Turn& turn) {
  Input input;
  while (nextInput(input)) {
    if (input.kind == InputKind::Repaint) repaintWhole();
    // Without `take` the queue is still emptied, and repaints are still honoured.
    if (!turn.take) continue;
    if (std::optional<Outcome> outcome = turn.take(input)) return outcome;
  }
  return std::nullopt;
}

std::optional<Outcome> step(const Turn& turn, TurnStep which, Pacer* pacer) {
  switch (which) {
    case TurnStep::Show: return turn.show ? turn.show() : std::nullopt;
    case TurnStep::Events: return takeEvents(turn);
    case TurnStep::Decide: return turn.decide ? turn.decide() : std::nullopt;
    case TurnStep::Pace:
      // takeTurn passes no pacer, which makes this step empty.
      if (pacer == nullptr) return std::nullopt;
      if (turn.still && turn.still()) pacer->endStillTurn();
      else pacer->endTurn();
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<Outcome> oneTurn(const Turn& turn, Pacer* pacer) {
  for (TurnStep which : turn.order) {
    if (std::optional<Outcome> outcome = step(turn, which, pacer)) return outcome;
  }
  return std::nullopt;
}

}  // namespace

Outcome runScreen(const Turn& turn, Pacer& pacer) {
  // Destroyed on return, the guard made here sets the opposite state: AtWork ends with the saver
  // held off, HeldOff with it working.
  std::optional<ScreenSaverAtWork> atWork;
  std::optional<ScreenSaverHeldOff> heldOff;
  if (turn.screenSaver == ScreenSaver::AtWork) atWork.emplace();
  if (turn.screenSaver == ScreenSaver::HeldOff) heldOff.emplace();
  forgetDrawnFrame();
  for (;;) {
    if (std::optional<Outcome> outcome = oneTurn(turn, &pacer)) return *outcome;
  }
}

std::optional<Outcome> takeTurn(const Turn& turn) { return oneTurn(turn, nullptr); }
