// An X server with no client left resets, and refuses the connections asked
// for while it does. On a bare server (xinit or startx straight into the
// game, a kiosk) the game is its only client: the renderer probe's
// connection, closed when the probe ends, left the server resetting just
// as SDL asked for its own, and the game could not start. One connection
// is held open from before the probe until SDL has the screen.
#pragma once

// Opens the held connection where SDL is to use X11; does nothing
// elsewhere or when no server answers.
void holdDisplayServer();

// Closes it, once SDL's own connection is open (or the start has failed).
void releaseDisplayServer();
