// The keys of play, found where the keyboard layout gives them no Latin
// letter.
//
// Under a Russian, Greek or Hebrew layout the keys engraved P and N give
// Cyrillic, Greek or Hebrew letters, so the pause could not be left and a
// level not skipped. Where a key gives no Latin letter it is taken by its
// place on the keyboard instead; where it gives one (AZERTY, Dvorak, ...),
// by that letter, as the player reads it on the key. Escape and Space are
// the same under every layout.
#pragma once
#include <SDL.h>

// The key the player means: the symbol when it is a Latin letter or any key
// other than a letter's, else the letter of play engraved at that place.
SDLKey keyMeant(const SDL_keysym& key);
