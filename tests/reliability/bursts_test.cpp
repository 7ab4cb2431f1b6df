// Bursts of window-system events far larger than the 1.2 layer's queue of
// 128, each event given to the filter the program sets on the layer, as
// the layer gives it every event it takes: the close request behind a
// burst ends every screen in the pass it comes in, and the motions move
// the paddle by their sum.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/event_queue.h"
#include "fixture.h"
#include "menu/menu.h"

using namespace reliability;

namespace {

void arrive(const SDL_Event& event) { keepEvent(&event); }

// Motions one pixel right and back, `count` in all, then `extra` pixels
// right, one motion each.
void burst(int count, int extra = 0) {
  for (int i = 0; i < count; ++i) arrive(motionEvent(400, 300, i % 2 == 0 ? 1 : -1));
  for (int i = 0; i < std::abs(extra); ++i) arrive(motionEvent(400, 300, extra > 0 ? 1 : -1));
}

struct Burst {
  int motions;
  int extra;
};

void PrintTo(const Burst& b, std::ostream* out) {
  *out << b.motions << " motions, then " << b.extra << " pixels";
}

class BurstInPlay : public testing::TestWithParam<Burst> {
 protected:
  void SetUp() override {
    keepEventsInOrder();
    ASSERT_EQ(field.pass(), Outcome::GoOn);  // ball 0 comes onto the paddle
  }
  WatchedGame field;
};

TEST_P(BurstInPlay, MovesThePaddleByItsSumAndTheCloseBehindItEndsThePass) {
  double before = field.game().getPaddle().getX();
  burst(GetParam().motions, GetParam().extra);
  arrive(quitEvent());
  EXPECT_EQ(field.pass(), Outcome::Quit);
  EXPECT_EQ(field.game().getPaddle().getX(), before + GetParam().extra);
  SDL_Event event;
  EXPECT_FALSE(takeEvent(event)) << "the pass left events behind";
}

std::string burstName(const testing::TestParamInfo<Burst>& info) {
  return std::to_string(info.param.motions) + "Motions" +
         (info.param.extra < 0 ? "Left" : "Right") + std::to_string(std::abs(info.param.extra));
}

INSTANTIATE_TEST_SUITE_P(Bursts, BurstInPlay,
                         testing::Values(Burst{100, 0}, Burst{5000, 30}, Burst{5000, -30},
                                         Burst{100000, 120}),
                         burstName);

// Beyond the first 128, a run of motions is kept as one.
TEST(Bursts, AFloodOfMotionsIsKeptInFewEvents) {
  testsupport::Display display;
  keepEventsInOrder();
  burst(100000, 7);
  arrive(buttonEvent(400, 300));
  burst(1000, -3);
  int events = 0;
  int moved = 0;
  SDL_Event event;
  while (takeEvent(event)) {
    ++events;
    if (event.type == SDL_MOUSEMOTION) moved += event.motion.xrel;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      EXPECT_EQ(moved, 7) << "a motion came after the press";
    }
  }
  EXPECT_EQ(moved, 4);
  EXPECT_LE(events, KEPT_ONE_BY_ONE + 3);
}

class BurstOnWaitingScreen : public testing::Test {
 protected:
  void SetUp() override {
    keepEventsInOrder();
    ASSERT_EQ(field.pass(), Outcome::GoOn);
  }
  void TearDown() override { EXPECT_EQ(field.watch.answers(), 0); }
  WatchedGame field{1};
};

TEST_F(BurstOnWaitingScreen, ThePauseEndsOnTheClose) {
  arrive(keyEvent(SDLK_p));
  burst(5000);
  arrive(quitEvent());
  EXPECT_EQ(field.pass(), Outcome::Quit);
}

TEST_F(BurstOnWaitingScreen, TheNextLevelScreenEndsOnTheClose) {
  arrive(keyEvent(SDLK_n));
  ASSERT_EQ(field.pass(), Outcome::GoOn);
  burst(5000);
  arrive(quitEvent());
  EXPECT_EQ(field.pass(), Outcome::Quit);
  EXPECT_EQ(field.game().getLevel(), 1);
}

class BurstOnMenus : public GuardedMenu {
 protected:
  BurstOnMenus() { keepEventsInOrder(); }
  // The main menu waits once more, at the end of the turn that ends it: no
  // other turn may come after the close.
  void runAndExpectOneTurn() {
    run();
    EXPECT_EQ(turns, 1);
  }
};

TEST_F(BurstOnMenus, TheMainMenuEndsInTheTurnOfTheClose) {
  burst(5000);
  arrive(quitEvent());
  runAndExpectOneTurn();
}

TEST_F(BurstOnMenus, TheOptionsScreenEndsTheProgramInTheTurnOfTheClose) {
  arrive(pressOn(menu->getButton(ButtonId::Options)));
  burst(5000);
  arrive(pressOn(menu->getButton(ButtonId::Lives5)));
  burst(5000);
  arrive(quitEvent());
  runAndExpectOneTurn();
  EXPECT_EQ(menu->getLives(), 5);
}

}  // namespace
