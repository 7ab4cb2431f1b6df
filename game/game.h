// One match, played by the player or shown as a demonstration: its
// counters, its level table, paddle, balls and shots, the current level's
// bricks and capsules (held in the grids) and its eighteen pictures.
#pragma once
#include <SDL.h>

#include "../base/canvas.h"
#include "../base/constants.h"
#include "../base/frame_steps.h"
#include "../base/outcome.h"
#include "../base/pacer.h"
#include "../base/window_events.h"
#include "../objects/ball.h"
#include "../objects/paddle.h"
#include "../objects/shot.h"
#include "../screen/turn.h"
#include "level_table.h"

constexpr int BALL_COUNT = 5;
constexpr int GAME_PICTURE_COUNT = 18;
constexpr int SHOT_COUNT = 10;
// The update list: the side panel, the left and top borders, the brick
// area and the paddle, then one rectangle per ball, per capsule (one per
// grid cell) and per shot.
constexpr int FIXED_UPDATE_RECTS = 5;
constexpr int UPDATE_RECT_COUNT = FIXED_UPDATE_RECTS + BALL_COUNT + GRID_CELLS + SHOT_COUNT;

// Moves the rectangles that are not empty to the front; returns their count.
int withoutEmptyRects(SDL_Rect rects[], int count);

class Game {
 public:
  Game(SDL_Surface* display, int startLives, double factor);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Plays until the game is over or left (BackToMenu) or the window was
  // closed (Quit).
  Outcome run(bool demo);
  // What run does before its loop: the start message and the first ball.
  void start();
  // One pass of the play loop.
  Outcome playPass(bool demo);
  // Every loop of the game (play, pause, waiting screens) keeps this pace;
  // tests and tools hand in a clock of their own or none.
  void setPacer(const Pacer& newPacer) { pacer = newPacer; }
  // Where the demonstration sends the paddle's centre, w wide, for ball 0 at x.
  static double autopilotTarget(double x, int w);

  // What the game shows and counts, read only.
  double getBallSpeed() const { return ballSpeed; }
  double getSpeedFactor() const { return speedFactor; }
  int getScore() const { return score; }
  int getShownScore() const { return shownScore; }
  int getBallsInPlay() const { return ballsInPlay; }
  int getLives() const { return lives; }
  int getLevel() const { return level; }
  int getBricksLeft() const { return bricksLeft; }
  int getShotsInFlight() const { return shotsInFlight; }
  bool getShootingOn() const { return shootingOn; }
  int getShootingTimer() const { return shootingTimer; }
  const Paddle& getPaddle() const { return paddle; }
  const Ball& getBall(int index) const { return balls[index]; }
  const Shot& getShot(int index) const { return shots[index]; }
  SDL_Surface* getScreen() const { return screen; }
  // The 116 rectangles the next frame hands to the display, in their order.
  void collectUpdateRects(SDL_Rect (&rects)[UPDATE_RECT_COUNT]) const;
  // The frame of the game as it stands, whole.
  void drawFrame(Canvas canvas) const;

  // Set-up for tests and tools, which make a situation on the field rather
  // than play up to it. Ball `index` moves from (x, y) along (a, b),
  // normalised; the count of balls in play stays as it is.
  void placeBall(int index, double x, double y, int a, int b);
  // What a caught capsule of this kind does, at once and without its fall.
  void giveCapsule(CapsuleKind kind) { applyCapsule(kind); }

 private:
  // Where each picture is read from and into which member (game.cpp).
  enum class PictureFormat { Jpeg, KeyedBmp };
  struct Picture {
    SDL_Surface* Game::*member;
    const char* path;
    PictureFormat format;
    Uint8 key;  // the transparent colour of a KeyedBmp, grey level
  };
  static const Picture PICTURES[GAME_PICTURE_COUNT];

  void linkObjects();
  void loadPictures();

  // Levels.
  void setUpLevel();
  void loadBricks();
  void loadCapsules();

  // The play loop.
  Outcome playLoop(bool demo);
  // A pass up to its events; anything but GoOn when a level test ended the game.
  Outcome updatePass(bool demo);
  void autopilot();
  // The shape of a turn of play.
  Turn playTurn(bool demo);
  // What one event of play does. Losing the focus pauses play, but not the
  // demonstration.
  Outcome takeInput(const Input& input, bool demo);
  Outcome handleKey(SDLKey key);

  // Drawing: the frame only reads the game.
  void refreshScreen();
  void drawInfoPanel(Canvas canvas) const;
  void drawScore(Canvas canvas) const;
  void drawLives(Canvas canvas) const;
  void drawLevel(Canvas canvas) const;
  void drawBorders(Canvas canvas) const;
  void drawBricks(Canvas canvas) const;
  void drawCapsules(Canvas canvas) const;
  void drawPaddle(Canvas canvas) const;
  void drawShots(Canvas canvas) const;
  void drawBalls(Canvas canvas) const;

  // Per-pass rules and capsule effects.
  void stepBalls();
  void ballsFollowPaddle();
  void launchBalls();
  void dropCapsules();
  void catchCapsules();
  void applyCapsule(CapsuleKind kind);
  void stepShots();
  void fireShot();
  void addScore(int points);
  void addLife();
  void addBall();
  void startShooting();
  void stopShooting();
  void slowDown();
  void speedUp();

  // The screens that stop play: level end, defeat, victory and the pause,
  // and the leaving of a game.
  Outcome checkLevelCleared();
  Outcome checkGameLost();
  Outcome showNextLevel();
  Outcome showVictory();
  Outcome showDefeat();
  void resetForNextLevel();
  // GoOn when P resumed play.
  Outcome pauseGame();
  enum class PauseInput { None, Repaint, Resume, Close };
  static PauseInput withPauseInput(PauseInput taken, const Input& input);
  // Shows a full-screen picture until the key is pressed (GoOn) or the
  // window is closed (Quit).
  Outcome waitScreen(SDL_Surface* picture, SDLKey key);
  // A close request taken by the pause or a waiting screen: the desktop
  // gets the mouse back and the program ends.
  Outcome closeFromWaiting();
  void leaveGame();
  // Fills the display with black and pushes all of it.
  void clearScreen();
  // The shooting paddle's time, counted at the start of every pass.
  void tickShootingTime();
  // The panel's score, counted one step towards the score before each frame.
  void countScoreUp();
  void freeLevel();
  void freePictures();

  double ballSpeed;  // pixels every moving ball goes per pass
  double speedFactor;
  int score;
  int shownScore;
  int ballsInPlay;
  int lives;
  int level;
  int bricksLeft;
  int shotsInFlight;
  bool shootingOn;
  int shootingTimer;  // passes the shooting paddle has lasted
  LevelTable levels;
  Paddle paddle;
  Ball balls[BALL_COUNT];
  Shot shots[SHOT_COUNT];
  SDL_Surface* screen;
  SDL_Surface* picBricks = nullptr;
  SDL_Surface* picPaddle = nullptr;
  SDL_Surface* picBall = nullptr;
  SDL_Surface* picDigits = nullptr;
  SDL_Surface* picInfoPanel = nullptr;
  SDL_Surface* picBorderLeft = nullptr;
  SDL_Surface* picBorderRight = nullptr;
  SDL_Surface* picBorderMiddle = nullptr;
  SDL_Surface* picBorderTop = nullptr;
  SDL_Surface* picBorderBottom = nullptr;
  SDL_Surface* picBonus = nullptr;
  SDL_Surface* picMalus = nullptr;
  SDL_Surface* picShot = nullptr;
  SDL_Surface* picShootingPaddle = nullptr;
  SDL_Surface* picDefeat = nullptr;
  SDL_Surface* picVictory = nullptr;
  SDL_Surface* picNextLevel = nullptr;
  SDL_Surface* picPause = nullptr;
  Pacer pacer;
  // The list each frame is made in, before the screen keeps it.
  FrameSteps frame;
};
