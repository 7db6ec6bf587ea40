#pragma once

#include <memory>

#include "ui/group.h"
#include "ui/screen.h"
#include "ui/terminal.h"

class TDeskTop;
class TMenuBar;
class TStatusLine;

// The whole screen: desktop on rows 1..23, and the menu bar and status line a program installs
// on rows 0 and 24. It owns the event loop, composes the Screen once per pass and hands it to
// its Terminal. One application runs at a time; Instance() reaches it from program code.
class TApplication : public TGroup {
 public:
  explicit TApplication(TTerminal& terminal);
  ~TApplication() override;

  static TApplication* Instance() { return instance_; }

  TDeskTop* DeskTop() const { return deskTop_; }
  TMenuBar* MenuBar() const { return menuBar_; }
  TStatusLine* StatusLine() const { return statusLine_; }

  // A derived constructor installs these; each replaces (and destroys) the one before.
  TMenuBar* SetMenuBar(std::unique_ptr<TMenuBar> menuBar);
  TStatusLine* SetStatusLine(std::unique_ptr<TStatusLine> statusLine);

  // Runs the event loop until cmQuit.
  void Run();
  // The next event: a put-back one first, else from the Terminal, idling while none waits; the
  // status line sees keys and clicks on it before anyone else.
  void GetEvent(TEvent& event) override;
  void PutEvent(const TEvent& event) override;
  void HandleEvent(TEvent& event) override;
  // Updates the status line and broadcasts a change of the command set.
  virtual void Idle();
  TPalette GetPalette() const override;
  void DrawView() override;
  void Beep();
  // Composes and shows the screen now when a view has changed: for a step that holds up the
  // loop (a save, a report) and must be seen while it runs. The loop does it on every pass.
  void Update();

 private:
  void PlaceCaret();
  void EndInnermost();

  static TApplication* instance_;

  TTerminal& terminal_;
  TScreen screen_;
  TDeskTop* deskTop_ = nullptr;
  TMenuBar* menuBar_ = nullptr;
  TStatusLine* statusLine_ = nullptr;
  TEvent pending_;
  bool dirty_ = true;
};
