#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/group.h"
#include "ui/screen.h"
#include "ui/terminal.h"

class TDeskTop;
class TMenuBar;
class TStatusLine;

// The whole screen: the menu bar and the status line a program installs on the top and the
// bottom row, each across the whole width, and the desktop between them. It takes the size of
// its Terminal, 80 x 25 at the least, and lays itself out again whenever that size changes;
// while the terminal is smaller it shows a notice instead and lets no key or click through, so
// nothing acts on a screen nobody can see. It owns the event loop, composes the Screen once per
// pass and hands it to its Terminal. One application runs at a time; Instance() reaches it from
// program code.
//
// Terminals that keep F1 to F10 for themselves leave the program Alt with a digit, and Esc and
// then a digit: Alt with 1 to 9 and 0 acts as F1 to F10 wherever no view has that Alt key as its
// hot key, and so does a digit typed within a second of an Esc in the main loop, where Esc
// closes nothing.
class TApplication : public TGroup {
 public:
  static constexpr int64_t EscDigitMs = 1000;

  explicit TApplication(TTerminal& terminal);
  ~TApplication() override;

  static TApplication* Instance() { return instance_; }

  TDeskTop* DeskTop() const { return deskTop_; }
  TMenuBar* MenuBar() const { return menuBar_; }
  TStatusLine* StatusLine() const { return statusLine_; }

  // A derived constructor installs these; each replaces (and destroys) the one before. The
  // menu bar keeps its rows at the top and the status line is put on the bottom rows, each as
  // wide as the screen and following its width.
  TMenuBar* SetMenuBar(std::unique_ptr<TMenuBar> menuBar);
  TStatusLine* SetStatusLine(std::unique_ptr<TStatusLine> statusLine);

  // Runs the event loop until cmQuit.
  void Run();
  // The next event: a put-back one first, else from the Terminal, idling while none waits; the
  // status line sees keys and clicks on it before anyone else. A folded letter that the focused
  // view does not take (ofFoldedLetters) is refused with a beep and comes as no event.
  void GetEvent(TEvent& event) override;
  void PutEvent(const TEvent& event) override;
  void HandleEvent(TEvent& event) override;
  // Updates the status line and broadcasts a change of the command set.
  virtual void Idle();
  TPalette GetPalette() const override;
  void DrawView() override;
  void Beep();
  // A view of the main loop took the Esc just come for itself, as one that cancels what is being
  // typed into it: a digit right after it is that digit, not the F-key.
  void EscTaken() { escAt_ = -1; }
  // Composes and shows the screen now when a view has changed: for a step that holds up the
  // loop (a save, a report) and must be seen while it runs. The loop does it on every pass.
  void Update();

 protected:
  // How the notice of a terminal too small names the program.
  virtual std::string ProgramName() const;

 private:
  void FetchInput(TEvent& event);
  bool Fetch(TEvent& event, int timeoutMs);
  bool FollowTerminalSize();
  bool TooSmall() const;
  void ComposeNotice();
  void StandInFunctionKey(TEvent& event);
  void PlaceCaret();
  void EndInnermost();

  static TApplication* instance_;

  TTerminal& terminal_;
  TScreen screen_;
  TScreen notice_;
  TPoint terminalSize_;
  bool refused_ = false;  // a key or click came while the notice showed
  int64_t escAt_ = -1;    // when an Esc that closed nothing came, while no other key has since
  TDeskTop* deskTop_ = nullptr;
  TMenuBar* menuBar_ = nullptr;
  TStatusLine* statusLine_ = nullptr;
  TEvent pending_;
  bool dirty_ = true;
};
