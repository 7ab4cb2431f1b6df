// The pace of every loop, on clocks the test moves by hand.
#include "base/pacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/constants.h"

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using Duration = Pacer::Duration;

// A clock that moves only when told to, or when the pacer sleeps; a sleep
// wakes up `overshoot` past its deadline, as real sleeps do.
struct FakeClock {
  Duration now{0};
  Duration overshoot{0};
  std::vector<Duration> deadlines;
  // The pacer's callbacks hold a pointer to this clock, so the clock must outlive the pacer and
  // stay where it is.
  Pacer pacer() {
    return Pacer([this] { return now; },
                 [this](Duration deadline) {
                   deadlines.push_back(deadline);
                   // Time jumps to the deadline instead of adding a delay, so work done earlier in
                   // the turn shortens the sleep.
                   now = deadline + overshoot;
                 });
  }
};

// Multiplies before dividing, so each deadline is rounded once from the start and no error adds up
// over the turns. With 60 passes a second, turn 1 is due about 16.7 ms after the start and turn 3
// at exactly 50 ms.
Duration dueAt(Duration start, long long turn) {
  return start + Duration(std::chrono::seconds(turn)) / PASSES_PER_SECOND;
}

TEST(Pacer, SleepsToDeadlinesAtFixedTimesFromTheStartWithoutDrift) {
  struct Case {
    Duration workPerTurn;
    Duration overshoot;
  } cases[] = {{Duration(0), Duration(0)},
               {milliseconds(5), Duration(0)},
               {milliseconds(15), Duration(0)},
               // A wake-up that runs over is not carried into the next turn.
               {milliseconds(2), microseconds(900)}};
  for (const Case& c : cases) {
    FakeClock clock;
    // Set before the pacer is made, because the schedule counts from the clock's reading at that
    // moment. A start other than 0 shows that deadlines are relative to it.
    clock.now = milliseconds(1234);
    clock.overshoot = c.overshoot;
    Pacer pacer = clock.pacer();
    for (long long turn = 1; turn <= 600; ++turn) {
      clock.now += c.workPerTurn;
      pacer.endTurn();
      // Checked before the deadline, since a late turn does not sleep and would leave no new entry
      // for back() to read.
      ASSERT_FALSE(pacer.behind()) << "turn " << turn;
      ASSERT_EQ(clock.deadlines.back(), dueAt(milliseconds(1234), turn)) << "turn " << turn;
    }
    // 600 turns at 60 a second take 10 s, and only the last overshoot remains. If each one carried
    // over, 0.9 ms a turn would add up to 540 ms.
    EXPECT_EQ(clock.now, milliseconds(1234 + 10000) + c.overshoot);
  }
}

TEST(Pacer, ATurnExactlyOnTimeIsNotBehind) {
  FakeClock clock;
  Pacer pacer = clock.pacer();
  clock.now = dueAt(Duration(0), 1);
  pacer.endTurn();
  EXPECT_FALSE(pacer.behind());
  // No time has passed since turn 1, so this sleep runs a full period, to about 33.3 ms.
  pacer.endTurn();
  EXPECT_EQ(clock.deadlines, (std::vector<Duration>{dueAt(Duration(0), 1), dueAt(Duration(0), 2)}));
}

TEST(Pacer, ALittleLateTurnStartsAtOnceBehindAndKeepsTheSchedule) {
  FakeClock clock;
  Pacer pacer = clock.pacer();
  clock.now += milliseconds(20);  // turn 1 was due at 16.7 ms
  pacer.endTurn();
  EXPECT_TRUE(pacer.behind());
  EXPECT_TRUE(clock.deadlines.empty()) << "a late turn must not wait";
  // The clock now stands at 21 ms, ahead of turn 2's deadline at about 33.3 ms, so the pacer
  // sleeps again.
  clock.now += milliseconds(1);
  pacer.endTurn();
  EXPECT_FALSE(pacer.behind());
  EXPECT_EQ(clock.deadlines, std::vector<Duration>{dueAt(Duration(0), 2)})
      << "caught up on the first schedule";
}

TEST(Pacer, NoMoreThanTheBoundOfTurnsInARowAreBehind) {
  // Every turn takes 20 ms of a 16.7 ms period: the loop can never catch up.
  FakeClock clock;
  Pacer pacer = clock.pacer();
  std::vector<bool> behind;
  // Two full rounds, each of MAX_LATE_TURNS late turns and the one that restarts the schedule,
  // show that the count of late turns begins again after a restart.
  for (int turn = 0; turn < 2 * (Pacer::MAX_LATE_TURNS + 1); ++turn) {
    clock.now += milliseconds(20);
    pacer.endTurn();
    behind.push_back(pacer.behind());
  }
  std::vector<bool> expected;
  for (int round = 0; round < 2; ++round) {
    expected.insert(expected.end(), Pacer::MAX_LATE_TURNS, true);
    expected.push_back(false);  // the schedule restarted from this turn
  }
  EXPECT_EQ(behind, expected);
  // The turn that restarts the schedule does not sleep either.
  EXPECT_TRUE(clock.deadlines.empty());
}

TEST(Pacer, AStallRestartsTheScheduleAtOnceWithoutABurst) {
  FakeClock clock;
  Pacer pacer = clock.pacer();
  pacer.endTurn();
  // Turn 1 ended at about 16.7 ms, so the clock reaches 116.7 ms while turn 2 was due at 33.3 ms.
  clock.now += milliseconds(100);
  Duration late = clock.now;
  pacer.endTurn();
  EXPECT_FALSE(pacer.behind());
  EXPECT_EQ(clock.now, late);
  // The turns after the stall are a full period apart, counted from its end; the missed ones are
  // not run back to back.
  for (long long turn = 1; turn <= 5; ++turn) {
    pacer.endTurn();
    EXPECT_EQ(clock.now, dueAt(late, turn));
  }
}

TEST(Pacer, RestartBeginsANewScheduleFromNow) {
  FakeClock clock;
  Pacer pacer = clock.pacer();
  pacer.endTurn();
  clock.now = milliseconds(5000);
  // Without this call the next turn would be seconds late and would end at 5000 ms without a
  // sleep. After it, that turn sleeps one period.
  pacer.restart();
  pacer.endTurn();
  EXPECT_EQ(clock.now, dueAt(milliseconds(5000), 1));
}

TEST(Pacer, AMillisecondClockSleepsWholeMillisecondsRoundedUpReadingItOnceATurn) {
  Uint32 now = 0;
  int readings = 0;
  std::vector<Uint32> sleeps;
  // This form of the pacer passes its sleep a length in milliseconds, not a deadline. The comma
  // expression counts the reading and then returns the time.
  Pacer pacer([&] { return ++readings, now; },
              [&](Uint32 ms) {
                sleeps.push_back(ms);
                now += ms;
              });
  // Drops any readings made while the pacer was built, so that only those of the turns count.
  readings = 0;
  for (int turn = 0; turn < 3; ++turn) pacer.endTurn();
  // Deadlines lie at 16.7, 33.3 and 50 ms. From 0 the wait rounds up to 17, from 17 the remaining
  // 16.3 rounds up to 17, and from 34 exactly 16 are left.
  EXPECT_EQ(sleeps, (std::vector<Uint32>{17, 17, 16}));
  EXPECT_EQ(now, 50u);
  EXPECT_EQ(readings, 3);
}

// A still turn keeps the pace first, then asks for input; a wait for it,
// however long, is not made up, and a turn with input already queued keeps
// the schedule.
TEST(Pacer, AStillTurnWaitsForInputAfterItsDeadlineAndRestartsFromAWait) {
  struct Case {
    const char* name;
    bool waited;
    Duration inputAfter;  // from the still turn's deadline
    Duration nextDeadline;
  };
  // The still turn was due at the first deadline; a turn woken by input
  // starts a new schedule there.
  const Duration stillDue = dueAt(Duration(0), 1);
  // Queued input leaves turn 2 due at 33.3 ms. A 5 ms wait ends at 21.7 ms, and the next turn is
  // due one period later, at 38.3 ms.
  const Case cases[] = {
      {"input queued", false, Duration(0), dueAt(Duration(0), 2)},
      {"input after a short wait", true, milliseconds(5), dueAt(stillDue + milliseconds(5), 1)},
      {"input after a long wait", true, milliseconds(800), dueAt(stillDue + milliseconds(800), 1)},
      {"no input: the longest wait", true, Pacer::STILL_TURN_LONGEST,
       dueAt(stillDue + Pacer::STILL_TURN_LONGEST, 1)},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    std::vector<Duration> askedAt;
    std::vector<Duration> longest;
    Pacer pacer([&clock] { return clock.now; },
                [&clock](Duration deadline) {
                  clock.deadlines.push_back(deadline);
                  clock.now = deadline;
                },
                [&](Duration most) {
                  askedAt.push_back(clock.now);
                  longest.push_back(most);
                  // The wait moves the clock before it returns, so a new schedule has to start
                  // from a reading taken after it.
                  clock.now += c.inputAfter;
                  // The result tells the pacer whether time was spent waiting: true restarts the
                  // schedule, false keeps it.
                  return c.waited;
                });
    pacer.endStillTurn();
    // A single request, made at the deadline, shows that the sleep comes before the wait for
    // input.
    EXPECT_EQ(askedAt, std::vector<Duration>{stillDue}) << c.name;
    EXPECT_EQ(longest, std::vector<Duration>{Pacer::STILL_TURN_LONGEST}) << c.name;
    pacer.endTurn();
    EXPECT_FALSE(pacer.behind()) << c.name;
    EXPECT_EQ(clock.deadlines, (std::vector<Duration>{stillDue, c.nextDeadline})) << c.name;
  }
}

TEST(Pacer, WithoutAnInputWaitAStillTurnIsAnyTurn) {
  FakeClock clock;
  clock.overshoot = microseconds(300);
  // A pacer built from two callbacks has no way to wait for input, so endStillTurn() must sleep to
  // the same deadlines as endTurn().
  Pacer still = clock.pacer();
  for (int turn = 0; turn < 5; ++turn) still.endStillTurn();
  std::vector<Duration> stillDeadlines = clock.deadlines;
  FakeClock other;
  other.overshoot = microseconds(300);
  Pacer paced = other.pacer();
  for (int turn = 0; turn < 5; ++turn) paced.endTurn();
  EXPECT_EQ(stillDeadlines, other.deadlines);

  Uint32 now = 0;
  int readings = 0;
  std::vector<Uint32> sleeps;
  Pacer coarse([&] { return ++readings, now; },
               [&](Uint32 ms) {
                 sleeps.push_back(ms);
                 now += ms;
               });
  readings = 0;
  for (int turn = 0; turn < 3; ++turn) coarse.endStillTurn();
  EXPECT_EQ(sleeps, (std::vector<Uint32>{17, 17, 16}));
  EXPECT_EQ(readings, 3) << "the clock is read once a turn";
}

TEST(Pacer, UnpacedNeverWaitsAndIsNeverBehind) {
  Pacer pacer = Pacer::unpaced();
  Uint32 before = SDL_GetTicks();
  for (int turn = 0; turn < 1000; ++turn) {
    pacer.endTurn();
    ASSERT_FALSE(pacer.behind());
  }
  // This reads the real clock: at 60 passes a second 1000 paced turns would take over 16 s, so the
  // bound leaves ample room for a slow machine.
  EXPECT_LT(SDL_GetTicks() - before, 100u);
}

}  // namespace
