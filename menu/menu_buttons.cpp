// The Menu's walks over the button table: making the buttons, marking the
// choices, and the drawing, hover and press tests of one screen's buttons.
#include <variant>

#include "menu.h"

// Each button goes into the slot of its row's id, which the other walks dereference unchecked, so
// this must run before them. New buttons start normal: the chosen ones light up only once
// markChoices has run.
void Menu::createButtons() {
  for (const ButtonRow& row : buttonRows()) {
    auto button = std::make_unique<SubMenu>(row.normalPicture, row.highlightedPicture);
    button->setPosition(row.x, row.y);
    buttons[std::size_t(row.id)] = std::move(button);
  }
}

void Menu::markChoices() {
  for (const ButtonRow& row : buttonRows()) {
    // The highlight of these buttons belongs to trackPointer; setting it here could put one out
    // with the pointer still over it.
    if (followsPointer(row)) continue;
    if (isChosen(row)) {
      buttonOf(row).setHighlighted();
    } else {
      buttonOf(row).setNormal();
    }
  }
}

bool Menu::isChosen(const ButtonRow& row) const {
  if (const auto* choice = std::get_if<LivesChoice>(&row.effect)) return choice->lives == lives;
  // Exact: the setting is only ever copied from a row.
  if (const auto* choice = std::get_if<SpeedChoice>(&row.effect)) {
    return choice->factor == speedFactor;
  }
  if (const auto* mode = std::get_if<DisplayMode>(&row.effect)) return *mode == displayMode;
  return false;
}

void Menu::drawButtons(SDL_Surface* screen, MenuScreen shown) const {
  for (const ButtonRow& row : buttonRows()) {
    if (row.screen == shown) getButton(row.id).draw(screen);
  }
}

void Menu::trackPointer(MenuScreen shown, const SDL_MouseMotionEvent& motion) {
  for (const ButtonRow& row : buttonRows()) {
    if (row.screen == shown && followsPointer(row)) {
      // Assigned even when false, so a second motion inside the same button clears the mark its
      // entry set. Bits of the other screen's buttons are left as they were.
      hoverChanges[std::size_t(row.id)] = buttonOf(row).trackMouse(motion.x, motion.y);
    }
  }
}

void Menu::drawHoverChanges(SDL_Surface* screen, MenuScreen shown) const {
  for (const ButtonRow& row : buttonRows()) {
    // Drawing leaves the bits set: unless they are cleared before the next event, the same buttons
    // are drawn again.
    if (row.screen == shown && hoverChanges[std::size_t(row.id)]) getButton(row.id).draw(screen);
  }
}

const ButtonRow* Menu::buttonUnder(MenuScreen shown, const SDL_MouseButtonEvent& press) const {
  for (const ButtonRow& row : buttonRows()) {
    if (row.screen == shown && getButton(row.id).isClicked(press)) return &row;
  }
  return nullptr;
}
