// One shape for a turn of every loop of the program: the main menu, the
// options, play, the pause and the waiting screens. A turn is made of four
// steps, which each screen fills with its own decisions and puts in its own
// order:
//   Show    draw and show (play's is a whole pass of the rules and its frame);
//   Events  every queued event, taken one by one;
//   Decide  what the events taken come to;
//   Pace    the wait for the next turn; on a screen that is still (nothing on
//           it moves by itself) the wait may end at the player's next event
//           too, where the platform can (Pacer::endStillTurn).
// A step that gives an outcome leaves the screen at once with it; an empty
// step does nothing. Entering a screen forgets the frame of play that the
// display surface held: the screen draws over it. An event that asks for a
// repaint has the next push send everything before the screen takes it.
// While a screen turns, the screen saver is at work or held off as it asks:
// at work wherever the game waits for the player, held off while the balls
// move, where the player watches without touching anything.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "../base/outcome.h"
#include "../base/pacer.h"
#include "../base/window_events.h"

enum class TurnStep { Show, Events, Decide, Pace };
enum class ScreenSaver { AsItIs, AtWork, HeldOff };

struct Turn {
  using Step = std::function<std::optional<Outcome>()>;
  std::vector<TurnStep> order;
  Step show;
  std::function<std::optional<Outcome>(const Input&)> take;
  Step decide;
  ScreenSaver screenSaver = ScreenSaver::AsItIs;
  // Whether only the player changes the screen now; never, when empty.
  std::function<bool()> still;
};

// A step's answer from an outcome: nothing for GoOn, the screen goes on.
inline std::optional<Outcome> unlessGoOn(Outcome outcome) {
  if (outcome == Outcome::GoOn) return std::nullopt;
  return outcome;
}

// Enters the screen and turns until a step gives an outcome.
Outcome runScreen(const Turn& turn, Pacer& pacer);

// One turn, its wait left out, for callers that keep the pace themselves
// (the tests and the trace tool drive play pass by pass); nothing while the
// screen goes on.
std::optional<Outcome> takeTurn(const Turn& turn);
