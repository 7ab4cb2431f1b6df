// A page has no display server that could reset under it.
#include "../server_hold.h"

void holdDisplayServer() {}

void releaseDisplayServer() {}
