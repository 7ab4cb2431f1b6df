// The pace of every loop, on a clock the test moves by hand.
#include "app/pacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/constants.h"

namespace {

// A clock that moves only when told to, or when the pacer sleeps.
struct FakeClock {
  Uint32 now = 0;
  std::vector<Uint32> sleeps;
  Pacer pacer() {
    return Pacer([this] { return now; },
                 [this](Uint32 ms) {
                   sleeps.push_back(ms);
                   now += ms;
                 });
  }
};

Uint32 dueAt(Uint32 start, Uint32 turn) { return start + turn * 1000 / PASSES_PER_SECOND; }

TEST(Pacer, TurnsAreDueAtFixedTimesFromTheStartWithoutDrift) {
  for (Uint32 workPerTurn : {0u, 5u, 15u}) {
    FakeClock clock;
    clock.now = 1234;
    Pacer pacer = clock.pacer();
    for (Uint32 turn = 1; turn <= 600; ++turn) {
      clock.now += workPerTurn;
      pacer.endTurn();
      ASSERT_EQ(clock.now, dueAt(1234, turn)) << "turn " << turn << ", work " << workPerTurn;
    }
    EXPECT_EQ(clock.now, 1234u + 10000u);
  }
}

TEST(Pacer, ALateTurnStartsAtOnceAndTheScheduleRestartsFromIt) {
  FakeClock clock;
  Pacer pacer = clock.pacer();
  pacer.endTurn();
  pacer.endTurn();
  ASSERT_EQ(clock.now, dueAt(0, 2));
  // A turn that took 100 ms, far past the due time of turn 3.
  clock.now += 100;
  Uint32 late = clock.now;
  size_t sleepsBefore = clock.sleeps.size();
  pacer.endTurn();
  EXPECT_EQ(clock.sleeps.size(), sleepsBefore) << "a late turn must not wait";
  EXPECT_EQ(clock.now, late);
  // No burst: every following turn waits its full period from the late one.
  for (Uint32 turn = 1; turn <= 5; ++turn) {
    pacer.endTurn();
    EXPECT_EQ(clock.now, dueAt(late, turn));
  }
}

TEST(Pacer, ATurnExactlyOnTimeWaitsNothingAndRestartsTheSchedule) {
  FakeClock clock;
  Pacer pacer = clock.pacer();
  clock.now = dueAt(0, 1);
  pacer.endTurn();
  EXPECT_TRUE(clock.sleeps.empty());
  pacer.endTurn();
  EXPECT_EQ(clock.now, dueAt(0, 1) + 16);
}

TEST(Pacer, RestartBeginsANewScheduleFromNow) {
  FakeClock clock;
  Pacer pacer = clock.pacer();
  pacer.endTurn();
  clock.now = 5000;
  pacer.restart();
  pacer.endTurn();
  EXPECT_EQ(clock.now, 5016u);
}

TEST(Pacer, KeepsItsPaceAcrossTheWrapOfTheTickCount) {
  FakeClock clock;
  clock.now = 0xFFFFFFF0u;
  Pacer pacer = clock.pacer();
  for (Uint32 turn = 1; turn <= 3; ++turn) pacer.endTurn();
  EXPECT_EQ(clock.sleeps, (std::vector<Uint32>{16, 17, 17}));
  EXPECT_EQ(clock.now, Uint32(0xFFFFFFF0u + 50u));
}

TEST(Pacer, UnpacedNeverWaits) {
  Pacer pacer = Pacer::unpaced();
  Uint32 before = SDL_GetTicks();
  for (int turn = 0; turn < 1000; ++turn) pacer.endTurn();
  EXPECT_LT(SDL_GetTicks() - before, 100u);
}

}  // namespace
