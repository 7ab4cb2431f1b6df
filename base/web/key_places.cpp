// The keys of play in a browser. The page's key codes already name the key
// engraved on the keyboard's place for the letters (a Russian layout's key P
// still comes as P), so the symbol is the key meant.
#include "../key_places.h"

SDLKey keyMeant(const SDL_keysym& key) { return key.sym; }
