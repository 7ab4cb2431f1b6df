// The page's SDL made to answer as SDL 1.2 does where the game relies on it:
// - a blit of a missing picture is an error, which the menus report, with
//   nothing drawn (the page's own would stop the program);
// - the end of the video says nothing on the game's output (the page's own
//   says it ignored the call);
// - an event pushed by the program comes back whole: the page's own copies
//   only a key event's first 28 bytes, which cuts a motion's moves off.
mergeInto(LibraryManager.library, {
  SDL_UpperBlit__deps: ['$SDL'],
  SDL_UpperBlit: function (src, srcrect, dst, dstrect) {
    if (!src || !dst) return -1;
    return SDL.blitSurface(src, srcrect, dst, dstrect, false);
  },

  SDL_Quit: function () {},

  // sizeof(SDL_Event) in the page's headers (base/web/event_queue.cpp checks it).
  $PUSHED_EVENT_BYTES: 48,
  SDL_PushEvent__deps: ['$SDL', '$PUSHED_EVENT_BYTES', 'malloc'],
  SDL_PushEvent: function (ptr) {
    var copy = _malloc(PUSHED_EVENT_BYTES);
    HEAPU8.copyWithin(copy, ptr, ptr + PUSHED_EVENT_BYTES);
    SDL.events.push(copy);
    return 0;
  },
  SDL_PushEvent__postset:
    'var takeEvent = SDL.makeCEvent;' +
    'SDL.makeCEvent = function (event, ptr) {' +
    '  if (typeof event != "number") return takeEvent(event, ptr);' +
    '  HEAPU8.copyWithin(ptr, event, event + PUSHED_EVENT_BYTES);' +
    '  _free(event);' +
    '};',
});
