// A picture button of the menu screens: a normal and a highlighted picture
// at a fixed place. It lights up while the pointer is over it (or while its
// owner marks it as a chosen value) and tells whether a press fell on it.
#pragma once
#include <SDL.h>

class SubMenu {
 public:
  SubMenu(const char* normalFile, const char* highlightedFile);
  ~SubMenu();
  SubMenu(const SubMenu&) = delete;
  SubMenu& operator=(const SubMenu&) = delete;

  void setPosition(int newX, int newY);
  // Blits the current picture, cut to the normal picture's size.
  void draw(SDL_Surface* screen) const;
  // Highlights or clears the button as the pointer enters or leaves it,
  // and redraws it only on such a change, which it tells.
  bool trackMouse(SDL_Surface* screen, int px, int py);
  int isClicked(SDL_MouseButtonEvent event) const;
  void setNormal();
  void setHighlighted();
  // Puts both pictures in the display's pixel format, which draws the same
  // pixels for less (inFormatOf).
  void fitTo(const SDL_Surface* screen);

  int getX() const { return x; }
  int getY() const { return y; }
  int getWidth() const { return width; }
  int getHeight() const { return height; }
  int getState() const { return state; }

 private:
  bool isInside(int px, int py) const;

  int x;
  int y;
  int height;
  int width;
  int state;  // 1 normal, 2 highlighted
  SDL_Surface* picNormal;
  SDL_Surface* picHighlighted;
  SDL_Surface* picCurrent;
};
