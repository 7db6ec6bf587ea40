// The real terminal: ncursesw reads the terminal's description and sets it up and back, the
// screen encoder writes the cells, and the tty's bytes are read and decoded here.
//
// It owns the terminal from Open until Close or its destruction, and gives it back as it found it
// on every way out: those two, and a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT), after
// which the signal takes its course. An ending signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT) is only
// noted: from then on no input comes, every modal loop ends, and the program can put its work
// away before it gives the terminal back and takes the signal itself.
//
// A lone Esc is told from the start of a sequence by a pause of ESCDELAY milliseconds, as in
// ncurses programs. A terminal that answers the query of the progressive keyboard protocol gets
// its first flag pushed, so that it sends Esc as a sequence of its own that needs no pause.
#pragma once

#include <cstdint>
#include <string>

#include "terminal/cell_colours.h"
#include "terminal/key_decoder.h"
#include "terminal/mouse_tracker.h"
#include "terminal/screen_encoder.h"
#include "ui/terminal.h"

class TNcursesTerminal : public TTerminal {
 public:
  // How long a lone Esc waits for the rest of a sequence when ESCDELAY does not say.
  static constexpr int EscDelayMs = 40;
  // The wait that the value of ESCDELAY asks for: a whole number of milliseconds, else the
  // default, also when it is unset.
  static int EscDelayFrom(const char* escDelay);

  TNcursesTerminal() = default;
  ~TNcursesTerminal() override;
  TNcursesTerminal(const TNcursesTerminal&) = delete;
  TNcursesTerminal& operator=(const TNcursesTerminal&) = delete;

  // Takes over the terminal on standard input and output. False, with `error` saying why, when
  // they are no terminal or its type is unknown. Without `mouse` no mouse reports are asked for,
  // so that the terminal's own selection and copying work.
  bool Open(std::string& error, bool mouse = true);

  // Gives the terminal back as it was, and the signals their handling from before Open.
  void Close();

  bool GetEvent(TEvent& event, int timeoutMs) override;
  // True also once an ending signal has come.
  bool InputClosed() const override;
  // The ending signal that came, 0 while none has.
  int EndingSignal() const;
  void Show(const TScreen& screen) override;
  // Rings the bell when every key read so far has been fetched.
  void Beep() override;
  TPoint Size() const override { return size_; }
  int64_t NowMs() const override;
  uint16_t VideoPalette() const override { return videoPalette_; }

 private:
  bool TakeEvent(TEvent& event);
  void RingPendingBell();
  void ReadInput();
  // Takes the window's new size; false when it has none.
  bool FollowResize();

  bool open_ = false;
  bool handlersInstalled_ = false;
  bool inputClosed_ = false;
  TKeyDecoder decoder_;
  TMouseTracker mouse_;
  int64_t lastByteAt_ = 0;
  int escDelayMs_ = EscDelayMs;
  TPoint size_{0, 0};
  uint16_t videoPalette_ = 0;
  TColourDepth depth_ = TColourDepth::None;
  TScreenEncoder encoder_;
  TScreen onTerminal_;               // what the cells on the terminal hold now
  bool terminalKnown_ = false;       // false at first and after a resize: every cell is drawn anew
  struct screen* screen_ = nullptr;  // ncurses' own, for as long as it has the terminal
  bool bellPending_ = false;
};
