#include "blit.h"

#include <algorithm>

namespace {

// One axis of a blit: where it starts in the picture and on the target,
// and how long it is.
struct Span {
  int from;
  int to;
  int length;
};

// A start before the picture's cuts the span there and moves its place by
// the same amount; an end past the picture's is cut.
void keepWithinPicture(Span& span, int pictureLength) {
  if (span.from < 0) {
    span.length += span.from;
    span.to -= span.from;
    span.from = 0;
  }
  span.length = std::min(span.length, pictureLength - span.from);
}

// A place before the clip's start moves the picture's start with it.
void keepWithinClip(Span& span, int clipStart, int clipLength) {
  int before = clipStart - span.to;
  if (before > 0) {
    span.length -= before;
    span.to += before;
    span.from += before;
  }
  int after = span.to + span.length - (clipStart + clipLength);
  if (after > 0) span.length -= after;
}

}  // namespace

int blitClipped(SDL_Surface* picture, const SDL_Rect& source, SDL_Surface* target, int x, int y) {
  if (picture == nullptr || target == nullptr) return 0;
  SDL_Rect clip;
  SDL_GetClipRect(target, &clip);
  Span across{source.x, x, source.w};
  Span down{source.y, y, source.h};
  keepWithinPicture(across, picture->w);
  keepWithinPicture(down, picture->h);
  keepWithinClip(across, clip.x, clip.w);
  keepWithinClip(down, clip.y, clip.h);
  if (across.length <= 0 || down.length <= 0) return 0;
  SDL_Rect part = {Sint16(across.from), Sint16(down.from), Uint16(across.length),
                   Uint16(down.length)};
  SDL_Rect place = {Sint16(across.to), Sint16(down.to), Uint16(across.length), Uint16(down.length)};
  return SDL_UpperBlit(picture, &part, target, &place);
}
