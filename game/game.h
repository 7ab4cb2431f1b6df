// One match, played by the player or shown as a demonstration: its
// counters, its level table, paddle, balls and shots, the current level's
// bricks and capsules (held in the grids) and its eighteen pictures.
#pragma once
#include <SDL.h>

#include "../app/constants.h"
#include "../app/pacer.h"
#include "../objects/ball.h"
#include "../objects/paddle.h"
#include "../objects/shot.h"
#include "level_table.h"

constexpr int BALL_COUNT = 5;
constexpr int SHOT_COUNT = 10;
constexpr int UPDATE_RECT_COUNT = 116;

// Moves the rectangles that are not empty to the front; returns their count.
int withoutEmptyRects(SDL_Rect rects[], int count);

class Game {
 public:
  Game(SDL_Surface* screen, int lives, double speedFactor);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Plays until the game is over (0) or the window was closed (1).
  int run(int demo);
  // What run does before its loop: the start message and the first ball.
  void start();

  void linkObjects();
  void loadPictures();

  // Levels.
  void setUpLevel();
  void loadBricks();
  void loadCapsules();

  // The play loop: one pass returns -1 to go on, 0 or 1 to end the game.
  int playLoop(int demo);
  // A whole pass, without waiting for its turn.
  int playPass(int demo);
  // A pass up to its events: -1 to go on, 0 when a level test ended the game.
  int updatePass(int demo);
  void autopilot();
  // Where the demonstration sends the paddle's centre for ball 0 at x.
  static double autopilotTarget(double ballX, int paddleWidth);
  void leaveGame();
  void pauseGame();

  // Drawing.
  void refreshScreen();
  void drawFrame();
  void drawInfoPanel();
  void drawScore();
  void drawLives();
  void drawLevel();
  void drawBorders();
  void drawBricks();
  void drawCapsules();
  void drawPaddle();
  void drawShots();
  void drawBalls();
  // The 116 rectangles refreshScreen hands to the display, in their order.
  void collectUpdateRects(SDL_Rect rects[UPDATE_RECT_COUNT]) const;

  // Per-pass rules and capsule effects.
  void stepBalls();
  void ballsFollowPaddle();
  void launchBalls();
  void dropCapsules();
  void catchCapsules();
  void applyCapsule(int kind);
  void stepShots();
  void fireShot();
  void addScore(int points);
  void addLife();
  void addBall();
  void startShooting();
  void stopShooting();
  void slowDown();
  void speedUp();

  // Level end, defeat and victory.
  int checkLevelCleared();
  int checkGameLost();
  void showNextLevel();
  int showVictory();
  int showDefeat();
  void resetForNextLevel();

  // Every loop of the game (play, pause, waiting screens) keeps this pace;
  // tests and tools hand in a clock of their own or none.
  void setPacer(const Pacer& newPacer) { pacer = newPacer; }

  double getBallSpeed() const { return ballSpeed; }
  double getSpeedFactor() const { return speedFactor; }
  int getScore() const { return score; }
  int getShownScore() const { return shownScore; }
  int getBallsInPlay() const { return ballsInPlay; }
  int getLives() const { return lives; }
  int getLevel() const { return level; }
  int getBricksLeft() const { return bricksLeft; }
  int getShotsInFlight() const { return shotsInFlight; }
  int getShootingOn() const { return shootingOn; }
  int getShootingTimer() const { return shootingTimer; }
  const Paddle& getPaddle() const { return paddle; }
  const Ball& getBall(int index) const { return balls[index]; }
  const Shot& getShot(int index) const { return shots[index]; }
  // For tests and tools that set up a situation on the field.
  Paddle& getPaddle() { return paddle; }
  Ball& getBall(int index) { return balls[index]; }
  Shot& getShot(int index) { return shots[index]; }
  SDL_Surface* getScreen() const { return screen; }

 private:
  // Shows a full-screen picture until the key is pressed.
  void waitScreen(SDL_Surface* picture, SDLKey key);
  // Fills the display with black and pushes all of it.
  void clearScreen();
  // The shooting paddle's time, counted at the start of every pass.
  void tickShootingTime();
  // Takes every queued event: -1 to go on, 0 on Escape, 1 on a close request.
  int handleEvents();
  int handleKey(SDLKey key);
  // The input grab follows the cursor: held while it is hidden.
  void hideCursor();
  void showCursor();
  void blitDigit(int digit, int x, int y);
  void freeLevel();
  void freePictures();

  double ballSpeed;
  double speedFactor;
  int score;
  int shownScore;
  int ballsInPlay;
  int lives;
  int level;
  int bricksLeft;
  int shotsInFlight;
  int shootingOn;
  int shootingTimer;
  LevelTable levels;
  Paddle paddle;
  Ball balls[BALL_COUNT];
  Shot shots[SHOT_COUNT];
  SDL_Surface* screen;
  SDL_Surface* picBricks;
  SDL_Surface* picPaddle;
  SDL_Surface* picBall;
  SDL_Surface* picDigits;
  SDL_Surface* picInfoPanel;
  SDL_Surface* picBorderLeft;
  SDL_Surface* picBorderRight;
  SDL_Surface* picBorderMiddle;
  SDL_Surface* picBorderTop;
  SDL_Surface* picBorderBottom;
  SDL_Surface* picBonus;
  SDL_Surface* picMalus;
  SDL_Surface* picShot;
  SDL_Surface* picShootingPaddle;
  SDL_Surface* picDefeat;
  SDL_Surface* picVictory;
  SDL_Surface* picNextLevel;
  SDL_Surface* picPause;
  Pacer pacer;
  // A pass behind schedule left out its push.
  bool pushLeftOut;
};
