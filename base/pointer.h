// The pointer in play: the game takes it, so that the mouse's motion steers
// the paddle however far it goes, and gives it back to the menus and the
// pause. Each platform has its own (pointer.cpp, web/pointer.cpp).
#pragma once

// The cursor hidden and every motion kept for the game.
void capturePointer();

// The cursor shown and the pointer free again.
void releasePointer();
