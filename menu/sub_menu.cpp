#include "sub_menu.h"

#include "../base/loaders.h"
#include "../base/message_table.h"

SubMenu::SubMenu(const char* normalFile, const char* highlightedFile)
    : x(0),
      y(0),
      height(0),
      width(0),
      state(ButtonState::Normal),
      picNormal(readBmp(normalFile)),
      picHighlighted(readBmp(highlightedFile)),
      picCurrent(nullptr) {
  if (picNormal == nullptr || picHighlighted == nullptr) {
    say(Message::ButtonPictureMissing);
  }
  setKey(picNormal, 0, 0, 0);
  setKey(picHighlighted, 0, 0, 0);
  picCurrent = picNormal;
  // Without a normal picture the button has no size, and so nothing is
  // ever inside it.
  if (picNormal != nullptr) {
    height = picNormal->h;
    width = picNormal->w;
  }
}

SubMenu::~SubMenu() {
  SDL_FreeSurface(picNormal);
  SDL_FreeSurface(picHighlighted);
}

void SubMenu::setPosition(int newX, int newY) {
  x = newX;
  y = newY;
}

void SubMenu::draw(SDL_Surface* screen) const {
  SDL_Rect source = {0, 0, Uint16(width), Uint16(height)};
  SDL_Rect place = {Sint16(x), Sint16(y), 0, 0};
  if (SDL_UpperBlit(picCurrent, &source, screen, &place) < 0) {
    say(Message::ButtonNotShown);
  }
}

// Strict on all four sides: the first column and row of the picture are
// outside, its last column and row inside.
bool SubMenu::isInside(int px, int py) const {
  return x < px && px < x + width && y < py && py < y + height;
}

bool SubMenu::trackMouse(int px, int py) {
  bool inside = isInside(px, py);
  // A motion that stays on the same side of the edge changes nothing.
  if (inside == (state == ButtonState::Highlighted)) return false;
  if (inside) {
    setHighlighted();
  } else {
    setNormal();
  }
  return true;
}

bool SubMenu::isClicked(SDL_MouseButtonEvent event) const { return isInside(event.x, event.y); }

void SubMenu::setNormal() {
  state = ButtonState::Normal;
  picCurrent = picNormal;
}

void SubMenu::setHighlighted() {
  state = ButtonState::Highlighted;
  picCurrent = picHighlighted;
}

void SubMenu::fitTo(const SDL_Surface* screen) {
  bool highlighted = state == ButtonState::Highlighted;
  picNormal = inFormatOf(picNormal, screen);
  picHighlighted = inFormatOf(picHighlighted, screen);
  picCurrent = highlighted ? picHighlighted : picNormal;
}
