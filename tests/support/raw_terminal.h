// A pseudo-terminal in raw mode, for the tests of what goes out when the output is a terminal:
// the writer gets `Shown`, its terminal side, and the test reads back from `Master` exactly the
// bytes written, with nothing added or changed on the way.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <string_view>

class TRawTerminal {
 public:
  TRawTerminal() {
    Master = posix_openpt(O_RDWR | O_NOCTTY);
    if (Master < 0 || grantpt(Master) != 0 || unlockpt(Master) != 0) return;
    Shown = open(ptsname(Master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (Shown < 0) return;
    termios mode{};
    tcgetattr(Shown, &mode);
    cfmakeraw(&mode);
    tcsetattr(Shown, TCSANOW, &mode);
  }
  ~TRawTerminal() {
    if (Shown >= 0) close(Shown);
    if (Master >= 0) close(Master);
  }
  TRawTerminal(const TRawTerminal&) = delete;
  TRawTerminal& operator=(const TRawTerminal&) = delete;

  bool Ready() const { return Shown >= 0; }

  // What arrived, read until it ends with `end` or nothing more comes for five seconds.
  std::string ReadUntil(std::string_view end) const {
    std::string got;
    pollfd ready{Master, POLLIN, 0};
    char block[4096];
    while (!got.ends_with(end) && poll(&ready, 1, 5000) > 0) {
      const ssize_t n = read(Master, block, sizeof block);
      if (n <= 0) break;
      got.append(block, static_cast<size_t>(n));
    }
    return got;
  }

  int Master = -1;
  int Shown = -1;
};
