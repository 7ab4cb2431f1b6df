/*
 * Keeps the program's console texts in a constant array indexed by the numeric value of Message,
 * and writes them to standard output. The compiler checks that rows and enumeration agree, so a
 * lookup is a plain array access with no search. A text holding %s is meant to pass through
 * filled, whose result goes to the say that takes a string; the other say looks its text up itself
 * and splits it at the newlines.
 */
#include "message_table.h"

#include <iostream>
#include <iterator>
#include <string_view>

namespace {

struct MessageRow {
  Message message;
  const char* text;
};

// clang-format off
constexpr MessageRow MESSAGES[] = {
  {Message::StartBanner,            "Zelmorix - Version 1.0 - Janvier 2003 Orvendal Quintaric\n"
                                    "\n"
                                    "....... Bon Jeu ......."},
  {Message::EndBanner,              "\n"
                                    "....... Fin du Jeu ......."},
  {Message::ScreenNotOpened,        "Impossible d'ouvrir l'écran : "},
  {Message::NoVisibleDisplay,       "Impossible d'ouvrir l'écran : aucun affichage graphique n'est "
                                    "disponible (ni X11 ni Wayland)"},
  {Message::DisplayNoServer,        "Impossible d'ouvrir l'écran : aucun serveur X11 n'écoute à "
                                    "l'affichage %s (DISPLAY)"},
  {Message::DisplayRefused,         "Impossible d'ouvrir l'écran : l'affichage X11 %s refuse la "
                                    "connexion%s"},
  {Message::DisplaySilent,          "Impossible d'ouvrir l'écran : l'affichage X11 %s ne répond pas"},
  {Message::RefusedUnauthorised,    " (le jeu n'y est pas autorisé : vérifiez XAUTHORITY)"},
  {Message::RefusedTooManyClients,  " (trop de programmes y sont déjà ouverts)"},
  {Message::VideoNotStarted,        "Problème dans l'initialisation de la librairie SDL\n"},
  {Message::GameStarted,            "Le jeu est lancé"},
  {Message::GamePictureMissing,     "Pbm dans le chargement d'image"},
  {Message::GamePicturesLoaded,     "Chargement des images du jeu effectué."},
  {Message::BadBrickCell,           "Problème dans le tableau de brique de niveau"},
  {Message::BadCapsuleCell,         "Problème dans le tableau de bonus de niveau"},
  {Message::MenuBackgroundMissing,  "Pbm dans le chargement d'image fond"},
  {Message::MenuTitleMissing,       "Pbm dans le chargement d'image t "},
  {Message::LivesLabelMissing,      "Pbm dans le chargement d'image t1"},
  {Message::SpeedLabelMissing,      "Pbm dans le chargement d'image t2"},
  {Message::DisplayLabelMissing,    "Pbm dans le chargement d'image t3"},
  {Message::MenuBackgroundNotShown, "Problème de dans l'affichage image fond"},
  {Message::MenuTitleNotShown,      "Problème de dans l'affichage image titre"},
  {Message::LivesLabelNotShown,     "Problème de dans l'affichage image t1"},
  {Message::SpeedLabelNotShown,     "Problème de dans l'affichage image t2 "},
  {Message::DisplayLabelNotShown,   "Problème de dans l'affichage_image t3"},
  {Message::ButtonPictureMissing,   "Probleme dans SubMenu pour charger l'image"},
  {Message::ButtonNotShown,         "Problème de dans l'affichage_image"},
};
// clang-format on

constexpr bool inOrder() {
  for (std::size_t i = 0; i < std::size(MESSAGES); ++i) {
    if (MESSAGES[i].message != Message(i)) return false;
  }
  return true;
}
static_assert(inOrder(), "the table keeps the order of the enumeration");
// The order check alone would pass a table that lacks its last rows. ButtonNotShown has the value
// 26, so 27 rows are required; an enumerator added after it must take its place here.
static_assert(std::size(MESSAGES) == std::size_t(Message::ButtonNotShown) + 1,
              "every message has its row");

}  // namespace

// The index is not checked at run time, so the value must be one of the enumerators.
const char* textOf(Message message) { return MESSAGES[std::size_t(message)].text; }

std::string filled(Message message, std::initializer_list<std::string> words) {
  std::string text = textOf(message);
  std::size_t at = 0;
  for (const std::string& word : words) {
    at = text.find("%s", at);
    // Words beyond the last %s are dropped; with too few words, the remaining %s stay in the text.
    if (at == std::string::npos) break;
    text.replace(at, 2, word);
    // Searching resumes after the inserted word, so a %s inside a display's name is not taken for
    // the next place to fill.
    at += word.size();
  }
  return text;
}

void say(const std::string& line) { std::cout << line << std::endl; }

void say(Message message, const char* tail) {
  std::string_view text = textOf(message);
  // StartBanner holds two newlines in a row, so this writes its title and then an empty line.
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    std::cout << text.substr(0, end) << std::endl;
    text.remove_prefix(end + 1);
  }
  // What follows the last newline, or the whole text when there is none. VideoNotStarted ends in a
  // newline, so with no tail this adds an empty line.
  std::cout << text << tail << std::endl;
}
