// The X11 display asked before SDL starts: one that never answers ends the
// wait at the deadline, one with no server and one that refuses are told
// apart, and each is named to the player with the reason.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "screen/display_probe.h"

namespace {

// A TCP socket listening on 127.0.0.1 at the port of an X11 display number
// free on this machine; `name` is that display. Connections are taken by
// the kernel and left unanswered unless a test answers them.
class ListeningDisplay {
 public:
  ListeningDisplay() {
    for (int number = 190; number < 290 && listener < 0; ++number) {
      int candidate = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(std::uint16_t(6000 + number));
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (bind(candidate, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
          listen(candidate, 4) == 0) {
        listener = candidate;
        name = "127.0.0.1:" + std::to_string(number);
      } else {
        close(candidate);
      }
    }
  }
  ~ListeningDisplay() {
    if (listener >= 0) close(listener);
  }
  ListeningDisplay(const ListeningDisplay&) = delete;
  ListeningDisplay& operator=(const ListeningDisplay&) = delete;

  // Takes one connection, reads the client's set-up request and answers it
  // as an X server that refuses, with its reason.
  void refuseOnce(const std::string& reason) {
    int client = accept(listener, nullptr, nullptr);
    if (client < 0) return;
    unsigned char request[12];
    if (readAll(client, request, sizeof request)) {
      // Little-endian ('l'): the lengths of the authorization's name and data.
      std::size_t nameLength = std::size_t(request[6] | request[7] << 8);
      std::size_t dataLength = std::size_t(request[8] | request[9] << 8);
      std::vector<unsigned char> rest(padded(nameLength) + padded(dataLength));
      if (rest.empty() || readAll(client, rest.data(), rest.size())) {
        std::vector<unsigned char> reply(8 + padded(reason.size()), 0);
        reply[0] = 0;  // failed
        reply[1] = static_cast<unsigned char>(reason.size());
        reply[2] = 11;  // protocol 11.0
        reply[6] = static_cast<unsigned char>(padded(reason.size()) / 4);
        std::copy(reason.begin(), reason.end(), reply.begin() + 8);
        if (write(client, reply.data(), reply.size()) < 0) ADD_FAILURE() << "reply";
      }
    }
    close(client);
  }

  int listener = -1;
  std::string name;

 private:
  static std::size_t padded(std::size_t length) { return (length + 3) / 4 * 4; }
  static bool readAll(int from, unsigned char* into, std::size_t length) {
    std::size_t got = 0;
    while (got < length) {
      ssize_t part = read(from, into + got, length - got);
      if (part <= 0) return false;
      got += std::size_t(part);
    }
    return true;
  }
};

TEST(DisplayProbe, ADisplayThatNeverAnswersIsGivenUpAtTheDeadline) {
  ListeningDisplay silent;
  ASSERT_GE(silent.listener, 0);
  auto started = std::chrono::steady_clock::now();
  DisplayCheck check = checkX11Display(silent.name, 300);
  auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(check.answer, DisplayAnswer::Silent);
  EXPECT_LT(waited, std::chrono::seconds(3));
  EXPECT_EQ(displayFailureMessage(silent.name, check),
            "Impossible d'ouvrir l'écran : l'affichage X11 " + silent.name + " ne répond pas");
}

TEST(DisplayProbe, ARefusalIsToldWithTheServersReasonInFrench) {
  ListeningDisplay refusing;
  ASSERT_GE(refusing.listener, 0);
  std::thread server([&refusing] { refusing.refuseOnce("Invalid MIT-MAGIC-COOKIE-1 key"); });
  testing::internal::CaptureStderr();
  DisplayCheck check = checkX11Display(refusing.name, 3000);
  std::string errors = testing::internal::GetCapturedStderr();
  server.join();
  EXPECT_EQ(check.answer, DisplayAnswer::Refused);
  EXPECT_EQ(check.reason, "Invalid MIT-MAGIC-COOKIE-1 key");
  EXPECT_EQ(errors, "") << "the server's English stays in the probe";
  EXPECT_EQ(displayFailureMessage(refusing.name, check),
            "Impossible d'ouvrir l'écran : l'affichage X11 " + refusing.name +
                " refuse la connexion (le jeu n'y est pas autorisé : vérifiez XAUTHORITY)");
}

TEST(DisplayProbe, NoServerAtTheDisplayIsToldByItsName) {
  // No X server has this number, and none listens on its socket.
  DisplayCheck check = checkX11Display(":7731", 3000);
  EXPECT_EQ(check.answer, DisplayAnswer::NoServer);
  EXPECT_EQ(displayFailureMessage(":7731", check),
            "Impossible d'ouvrir l'écran : aucun serveur X11 n'écoute à l'affichage :7731 "
            "(DISPLAY)");
}

TEST(DisplayProbe, OtherRefusalsAndOpenedDisplaysAreWordedOrSilent) {
  EXPECT_EQ(
      displayFailureMessage(":0", {DisplayAnswer::Refused, "Maximum number of clients reached"}),
      "Impossible d'ouvrir l'écran : l'affichage X11 :0 refuse la connexion (trop de "
      "programmes y sont déjà ouverts)");
  EXPECT_EQ(displayFailureMessage(":0", {DisplayAnswer::Refused, "Server is going down"}),
            "Impossible d'ouvrir l'écran : l'affichage X11 :0 refuse la connexion");
  EXPECT_EQ(displayFailureMessage(":0", {DisplayAnswer::Opened, ""}), "");
  EXPECT_EQ(displayFailureMessage(":0", {DisplayAnswer::Unknown, ""}), "");
}

TEST(DisplayProbe, IsAskedOnlyWhereSdlWouldTryX11) {
  struct Case {
    const char* display;
    const char* driver;
    bool asked;
  };
  for (const Case& c :
       {Case{":0", nullptr, true}, Case{":0", "", true}, Case{":0", "x11", true},
        Case{":0", "wayland,X11", true}, Case{":0", "dummy", false}, Case{":0", "wayland", false},
        Case{nullptr, nullptr, false}, Case{"", "x11", false}}) {
    EXPECT_EQ(sdlWouldTryX11(c.display, c.driver), c.asked)
        << (c.display ? c.display : "-") << " " << (c.driver ? c.driver : "-");
  }
}

}  // namespace
