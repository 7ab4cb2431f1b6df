#include "program.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "../menu/menu.h"
#include "constants.h"
#include "display.h"
#include "renderer_choice.h"

namespace {

void printStartBanner() {
  std::cout << "Zelmorix - Version 1.0 - Janvier 2003 Orvendal Quintaric" << std::endl;
  std::cout << std::endl;
  std::cout << "....... Bon Jeu ......." << std::endl;
}

void printEndBanner() {
  std::cout << std::endl;
  std::cout << "....... Fin du Jeu ......." << std::endl;
}

}  // namespace

int runProgram(const std::function<void(Menu&)>& beforeMainMenu) {
  // Built before SDL starts: the menu's pictures are read with no display.
  Menu menu;
  chooseRendererForDisplay();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::cout << "Problème dans l'initialisation de la librairie SDL\n" << std::endl;
    return 0;
  }
  SDL_Surface* screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BPP, 0);
  if (screen == nullptr) {
    std::cout << "Impossible d'ouvrir l'écran : " << SDL_GetError() << std::endl;
    SDL_Quit();
    return 0;
  }
  SDL_WM_SetCaption("!!!! Zelmorix !!!!!", "Zelmora");
  // Always starts in full screen; the options screen can go back to a window.
  SDL_WM_ToggleFullScreen(screen);
  forgetPresented();
  printStartBanner();
  if (beforeMainMenu) beforeMainMenu(menu);
  menu.runMainMenu(screen);
  SDL_Quit();
  printEndBanner();
  return 0;
}
