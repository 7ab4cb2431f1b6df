// Every event the window system sends, in its order, however many come in
// one turn.
//
// The 1.2 layer queues 128 events and drops the rest without a word: after
// a burst of pointer motions (a 1,000 Hz mouse in a busy moment gives
// hundreds) the close request behind them was lost. The layer shows each
// event to its event filter before it queues it, and the filter keeps the
// event here instead, in a queue of no fixed size; the layer's own queue
// holds only what the program pushes itself (the tests' events).
#pragma once
#include <SDL.h>

// Beyond this many kept events, a pointer motion that follows another with
// the same buttons held is added to it, so that a flood of motions takes
// no memory: the moves are summed, the position is the latest one.
constexpr int KEPT_ONE_BY_ONE = 128;

// From now on the window system's events are kept here, from an empty
// queue. Called once SDL has started; SDL_Quit ends it, and what was kept
// is dropped.
void keepEventsInOrder();

// The next event, the kept ones before the layer's own; false when there is
// none. Every loop of the program takes its events through here.
bool takeEvent(SDL_Event& event);

// The filter the layer calls with each event before it would queue it (in
// the thread that takes the window system's events, the program's only
// one): keeps the event and answers 0, so that the layer drops its copy.
int keepEvent(const SDL_Event* event);
