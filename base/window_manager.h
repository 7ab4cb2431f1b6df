// Whether full screen shows the whole picture on this display.
//
// The 1.2 layer's full screen asks the window manager to make the window
// cover the screen, and scales the picture for the whole screen. With no
// window manager (a bare X server: xinit or startx straight into the game,
// a kiosk) no one does: on a screen larger than 800 x 600 the window stays
// 800 x 600 at the centre with the picture scaled for the screen inside it,
// so only its top-left shows and clicks land on what is not drawn under
// them. There the program stays in its window, unscaled.
#pragma once

// False only on X11 with no window manager running (none named on the root
// window as the window-manager standard has it, with its check window
// naming itself) and a screen larger than the picture. Asked afresh each
// time, so that a window manager started later is seen.
bool fullScreenShowsWhole();
