/*
 * Builds the surroundings a test runs in: a temporary working directory with its own images/, an
 * SDL display, and events put straight into SDL's queue. TempWorkDir and Display set things up in
 * their constructors and undo them in their destructors, and setup failures are thrown as
 * exceptions. The working directory, SDL and its event queue belong to the whole process, so these
 * objects must be destroyed in the reverse order of their building.
 */
#include "support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

std::ostream& operator<<(std::ostream& out, Outcome outcome) {
  switch (outcome) {
    case Outcome::GoOn: return out << "GoOn";
    case Outcome::BackToMenu: return out << "BackToMenu";
    case Outcome::Quit: return out << "Quit";
  }
  // Reached only by a value outside the three names, so a stray 7 prints as Outcome(7).
  return out << "Outcome(" << static_cast<int>(outcome) << ")";
}

namespace testsupport {

const std::vector<std::string>& allPictureNames() {
  static const std::vector<std::string> names = {
      "Brique.jpg",        "Raquette.bmp",      "Balle.bmp",         "RaquetteTir.bmp",
      "Tir.bmp",           "Score.bmp",         "FondInfos.jpg",     "Bonus.jpg",
      "Malus.jpg",         "Gagne.jpg",         "Perdu.jpg",         "PassageNiveau.jpg",
      "BordureGauche.bmp", "BordureDroite.bmp", "BordureMilieu.bmp", "BordureHaut.bmp",
      "BordureBas.bmp",    "Pause.jpg",         "FondMenu.jpg",      "Titre.bmp",
      "Difficulte.bmp",    "Vitesse.bmp",       "Affichage.bmp",     "NouveauJeu.bmp",
      "NouveauJeuSur.bmp", "Demo.bmp",          "DemoSur.bmp",       "Options.bmp",
      "OptionsSur.bmp",    "Quitter.bmp",       "QuitterSur.bmp",    "Vie1.bmp",
      "Vie1Clique.bmp",    "Vie3.bmp",          "Vie3Clique.bmp",    "Vie5.bmp",
      "Vie5Clique.bmp",    "Lent.bmp",          "LentClique.bmp",    "Normal.bmp",
      "NormalClique.bmp",  "Rapide.bmp",        "RapideClique.bmp",  "PleinEcran.bmp",
      "PleinEcranSur.bmp", "Fenetre.bmp",       "FenetreSur.bmp",    "Retour.bmp",
      "RetourSur.bmp"};
  return names;
}

TempWorkDir::TempWorkDir() {
  // mkdtemp overwrites the six X's in place, so this must be a writable array and not a pointer to
  // a literal.
  char pattern[] = "/tmp/zelmorix-test-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir = pattern;
  // Read before the move below, since the destructor has to return here.
  previous = fs::current_path().string();
  fs::create_directory(dir + "/images");
  fs::current_path(dir);
}

TempWorkDir::~TempWorkDir() {
  // The error_code overloads report failures without throwing, which a destructor must not do. The
  // process leaves the directory before it is deleted.
  std::error_code ignored;
  fs::current_path(previous, ignored);
  fs::remove_all(dir, ignored);
}

void TempWorkDir::copyPicture(const std::string& name) {
  fs::copy_file(std::string(ZELMORIX_SOURCE_DIR) + "/images/" + name, dir + "/images/" + name,
                fs::copy_options::overwrite_existing);
}

void TempWorkDir::copyAllPictures() {
  for (const std::string& name : allPictureNames()) copyPicture(name);
}

void TempWorkDir::writePicture(const std::string& name, const std::string& bytes) {
  // Binary mode and the string's own length keep zero bytes and line ends exact; truncation leaves
  // no tail of a longer earlier file.
  std::ofstream out(dir + "/images/" + name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void TempWorkDir::removePicture(const std::string& name) {
  std::error_code ignored;
  fs::remove_all(dir + "/images/" + name, ignored);
}

void TempWorkDir::savePicture(const std::string& name, SDL_Surface* picture) {
  if (SDL_SaveBMP(picture, (dir + "/images/" + name).c_str()) < 0) {
    throw std::runtime_error(SDL_GetError());
  }
}

void TempWorkDir::writeBmp(const std::string& name, int width, int height, Uint8 red, Uint8 green,
                           Uint8 blue) {
  SDL_Surface* picture = makeSurface(width, height, red, green, blue);
  savePicture(name, picture);
  SDL_FreeSurface(picture);
}

void TempWorkDir::truncatePicture(const std::string& name, std::size_t keep) {
  // A `keep` beyond the file's size would lengthen it with zero bytes; a missing file throws.
  fs::resize_file(dir + "/images/" + name, keep);
}

SDL_Surface* makeSurface(int width, int height, Uint8 red, Uint8 green, Uint8 blue) {
  // The masks put red in the high byte and leave no alpha, so pixelAt reads red 255, green 128,
  // blue 0 as 0xff8000.
  SDL_Surface* picture =
      SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
  if (picture == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, red, green, blue));
  return picture;
}

Uint32 pixelAt(SDL_Surface* surface, int x, int y) {
  SDL_LockSurface(surface);
  // Rows are stepped by pitch, in bytes, because they may be padded: three 24-bit pixels fill 9
  // bytes of a 12-byte row.
  const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  const Uint8* at = row + x * surface->format->BytesPerPixel;
  Uint32 value = 0;
  switch (surface->format->BytesPerPixel) {
    case 1: value = *at; break;
    case 2: value = *reinterpret_cast<const Uint16*>(at); break;
    case 3:
      // No integer type is three bytes wide, so the value is put together in the machine's byte
      // order.
      value = SDL_BYTEORDER == SDL_BIG_ENDIAN
                  ? Uint32(at[0]) << 16 | Uint32(at[1]) << 8 | Uint32(at[2])
                  : Uint32(at[0]) | Uint32(at[1]) << 8 | Uint32(at[2]) << 16;
      break;
    default: value = *reinterpret_cast<const Uint32*>(at); break;
  }
  SDL_UnlockSurface(surface);
  return value;
}

int Rgb::distance(const Rgb& other) const {
  // The bytes are promoted to int before subtracting, so nothing wraps: (10, 200, 30) against
  // (250, 190, 30) gives 240.
  return std::max({std::abs(r - other.r), std::abs(g - other.g), std::abs(b - other.b)});
}

Rgb colourAt(SDL_Surface* surface, int x, int y) {
  Rgb rgb = {0, 0, 0};
  // A 16-bit surface keeps fewer bits per channel, so the colour read may differ slightly from the
  // one drawn.
  SDL_GetRGB(pixelAt(surface, x, y), surface->format, &rgb.r, &rgb.g, &rgb.b);
  return rgb;
}

Display::Display() {
  if (SDL_Init(SDL_INIT_VIDEO) < 0) throw std::runtime_error(SDL_GetError());
  surface = SDL_SetVideoMode(800, 600, 16, 0);
  if (surface == nullptr) throw std::runtime_error(SDL_GetError());
  // Opening the display can queue events of its own; a test starts without them.
  drainEvents();
}

// SDL_Quit also frees the display surface, so a pointer from screen() is dead afterwards.
Display::~Display() { SDL_Quit(); }

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) result.push_back(line);
  // A final line break adds no empty line: "a\n\nb\n" gives "a", "" and "b", and empty text gives
  // no lines.
  return result;
}

void drainEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
}

SDL_Event motionEvent(int x, int y, int xrel, int yrel) {
  SDL_Event event = {};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = Uint16(x);
  event.motion.y = Uint16(y);
  event.motion.xrel = Sint16(xrel);
  event.motion.yrel = Sint16(yrel);
  return event;
}

SDL_Event buttonEvent(int x, int y, Uint8 button) {
  SDL_Event event = {};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.state = SDL_PRESSED;
  event.button.x = Uint16(x);
  event.button.y = Uint16(y);
  return event;
}

SDL_Event keyEvent(SDLKey key) {
  SDL_Event event = {};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  return event;
}

SDL_Event quitEvent() {
  SDL_Event event = {};
  event.type = SDL_QUIT;
  return event;
}

SDL_Event activeEvent(Uint8 state, Uint8 gain) {
  SDL_Event event = {};
  event.type = SDL_ACTIVEEVENT;
  event.active.state = state;
  event.active.gain = gain;
  return event;
}

SDL_Event exposeEvent() {
  SDL_Event event = {};
  event.type = SDL_VIDEOEXPOSE;
  return event;
}

bool queue(SDL_Event event) { return SDL_PushEvent(&event) == 0; }

int queuedEventCount() {
  SDL_Event events[256];
  // Peeking leaves the events queued and gathers no new ones; the count stops at 256.
  return SDL_PeepEvents(events, 256, SDL_PEEKEVENT, SDL_ALLEVENTS);
}

}  // namespace testsupport
