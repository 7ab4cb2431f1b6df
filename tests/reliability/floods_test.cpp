// Floods of input: SDL's queue filled until it refuses more, all of it
// taken in one pass.
#include <gtest/gtest.h>

#include <random>

#include "base/event_queue.h"
#include "case_names.h"
#include "fixture.h"
#include "invariants.h"

using namespace reliability;

namespace {

// Fills the queue with copies of one event; returns how many it took.
int flood(const SDL_Event& event) {
  int pushed = 0;
  while (queue(event)) ++pushed;
  return pushed;
}

struct MotionFlood {
  int xrel;
  int reversedCapsules;
  double limit;
};

void PrintTo(const MotionFlood& c, std::ostream* out) {
  *out << "motion " << c.xrel << (c.reversedCapsules ? " reversed" : "") << " to " << c.limit;
}

class MotionFloodTest : public testing::TestWithParam<MotionFlood> {};

TEST_P(MotionFloodTest, MovesThePaddleToItsLimitInOnePass) {
  WatchedGame field;
  ASSERT_EQ(field.pass(), Outcome::GoOn);  // ball 0 comes onto the paddle
  for (int i = 0; i < GetParam().reversedCapsules; ++i) field.game().giveCapsule(ReversedControls);
  // A refused push is SDL's limit, not an error of the game.
  EXPECT_EQ(flood(motionEvent(400, 300, GetParam().xrel)), 128);
  EXPECT_EQ(field.pass(), Outcome::GoOn);
  EXPECT_EQ(queuedEventCount(), 0);
  EXPECT_EQ(field.game().getPaddle().getX(), GetParam().limit);
  EXPECT_EQ(field.game().getBall(0).getX(), GetParam().limit);  // resting, it follows
}

INSTANTIATE_TEST_SUITE_P(Floods, MotionFloodTest,
                         testing::Values(MotionFlood{9, 0, 570.0}, MotionFlood{-9, 0, 44.0},
                                         MotionFlood{9, 1, 44.0}, MotionFlood{-32768, 0, 44.0},
                                         MotionFlood{32767, 0, 570.0}),
                         testsupport::NamedByValue());

TEST(Floods, EscapeBehindAFullQueueLeavesTheGame) {
  WatchedGame field;
  ASSERT_EQ(field.pass(), Outcome::GoOn);
  for (int i = 0; i < 127; ++i)
    ASSERT_TRUE(queue(i % 2 ? motionEvent(400, 300, 5) : buttonEvent(400, 300)));
  ASSERT_TRUE(queue(keyEvent(SDLK_ESCAPE)));
  ASSERT_FALSE(queue(motionEvent(400, 300, 5)));
  EXPECT_EQ(field.pass(), Outcome::BackToMenu);
  EXPECT_EQ(queuedEventCount(), 0);
}

// A full queue of one pass's worth of mixed input: motions, presses of
// every button, keys that do nothing, now and then N or a pause, and the
// Space that ends the next-level screen. True when N is among them.
bool fillMixed(std::mt19937& random) {
  bool skip = random() % 150 == 0;
  bool pause = random() % 40 == 0;
  if (skip) queue(keyEvent(SDLK_n));
  if (pause) queue(keyEvent(SDLK_p));
  int kind = 0;
  for (;;) {
    SDL_Event event;
    switch (kind++ % 5) {
      case 0:
      case 1: event = motionEvent(400, 300, int(random() % 81) - 40); break;
      case 2: event = buttonEvent(400, 300, Uint8(1 + random() % 5)); break;
      case 3: event = keyEvent(random() % 2 ? SDLK_a : SDLK_SPACE); break;
      default: event = keyEvent(random() % 2 ? SDLK_UP : SDLK_RETURN); break;
    }
    if (pause && queuedEventCount() == 126) event = keyEvent(SDLK_p);
    if (queuedEventCount() == 127) event = keyEvent(SDLK_SPACE);
    if (!queue(event)) return skip;
  }
}

TEST(Floods, TenThousandPassesOfFullQueuesKeepTheInvariants) {
  WatchedGame field;
  // As the program runs: the layer's own events go where the game keeps
  // them, and its queue holds only what the test pushed. The layer answers
  // a grab let go with a pointer motion of its own (sdl12-compat 1.2.68
  // over SDL 2.32 does), which would otherwise be left in that queue when
  // the cursor is shown after the pass's last look at it.
  keepEventsInOrder();
  std::mt19937 random(6);
  auto checker = std::make_unique<InvariantChecker>(false);
  int games = 1;
  bool skipPending = false;
  int level = 0;
  for (int pass = 0; pass < 10000; ++pass) {
    bool skip = fillMixed(random);
    ASSERT_EQ(queuedEventCount(), 128);
    Outcome result = field.pass();
    ASSERT_EQ(queuedEventCount(), 0) << "pass " << pass;
    // N holds until the level changes; a pause in the same queue may have
    // swallowed it.
    skipPending = (skipPending && field.game().getLevel() == level) || skip;
    level = field.game().getLevel();
    std::string problem = checker->check(field.game(), skipPending);
    ASSERT_EQ(problem, "") << "pass " << pass << ", game " << games;
    ASSERT_NE(result, Outcome::Quit);
    if (result == Outcome::BackToMenu) {
      field.rebuild();
      checker = std::make_unique<InvariantChecker>(false);
      ++games;
      skipPending = false;
      level = 0;
    }
  }
  EXPECT_GT(games, 1);  // the games were won or lost along the way, not stuck
}

}  // namespace
