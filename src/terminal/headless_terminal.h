#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "ui/palette.h"
#include "ui/terminal.h"

// The terminal of the screen tests: a script of keys, Mouse events, changes of size, pauses and
// probes played to the program, the last Screen it showed, and a count of beeps.
//
// The script plays like a typist slower than the program: before each scripted event the
// program finds no input once, so it idles and shows the screen, and probes (test code that
// reads the screen) run at exactly those moments. When the script has run out and the program
// waits for more, the terminal reports itself exhausted and its input closed, and every modal
// loop ends, so a test never hangs; a test that expected the script to suffice checks
// Exhausted(). Its clock stands still but for the pauses of the script, so a test of how far
// apart two keys came never depends on the machine's speed.
//
// A probe that never runs asserts nothing, so a terminal that goes while some of its probes have
// not run fails the running test; the test needs no check of its own.
class THeadlessTerminal : public TTerminal {
 public:
  explicit THeadlessTerminal(uint16_t videoPalette = apColor,
                             TPoint size = {TScreen::LeastWidth, TScreen::LeastHeight});
  ~THeadlessTerminal() override;
  THeadlessTerminal(const THeadlessTerminal&) = delete;
  THeadlessTerminal& operator=(const THeadlessTerminal&) = delete;

  void Key(uint16_t keyCode, uint8_t shiftState = 0);
  void Type(std::string_view text);  // each character as the key the PC keyboard gives for it
  // Bytes as a terminal sends them (UTF-8 text, escape sequences), read by the real terminal's
  // key decoder, with its beep for each character it refuses.
  void Send(std::string_view bytes);
  void MouseDown(TPoint where, uint8_t buttons = mbLeftButton);
  void MouseUp(TPoint where, uint8_t buttons = 0);
  void MouseMove(TPoint where, uint8_t buttons = mbLeftButton);
  void MouseAuto(TPoint where, uint8_t buttons = mbLeftButton);
  void Click(TPoint where);        // down and up at one point
  void DoubleClick(TPoint where);  // a click, then a down flagged double, and its up
  void Then(std::function<void()> probe);
  // The window takes a new size, which the program hears of at once, as a terminal's signal.
  void Resize(TPoint size);
  // Time passes before the next step.
  void Pause(int ms);

  bool GetEvent(TEvent& event, int timeoutMs) override;
  bool InputClosed() const override { return exhausted_; }
  void Show(const TScreen& screen) override;
  void Beep() override { ++beeps_; }
  TPoint Size() const override { return size_; }
  int64_t NowMs() const override { return now_; }
  uint16_t VideoPalette() const override { return videoPalette_; }

  const TScreen& Screen() const { return screen_; }
  std::string RowText(int y) const { return screen_.RowText(y); }
  uint8_t CharAt(int x, int y) const { return screen_.CharAt(x, y); }
  uint8_t AttrAt(int x, int y) const { return screen_.AttrAt(x, y); }
  TPoint Find(std::string_view text) const { return screen_.Find(text); }
  int Beeps() const { return beeps_; }
  int Shows() const { return shows_; }
  bool Exhausted() const { return exhausted_; }
  size_t Pending() const { return script_.size(); }

 private:
  struct TStep {
    TEvent Event;
    std::function<void()> Probe;  // set for a probe step
    TPoint NewSize{0, 0};         // set for a change of size
    int PauseMs = 0;              // set for a pause
    int Beeps = 0;                // set for the beeps of refused characters
  };

  void Push(const TEvent& event);

  std::deque<TStep> script_;
  TScreen screen_;
  uint16_t videoPalette_;
  TPoint size_;
  int64_t now_ = 0;
  bool gapGiven_ = false;
  bool exhausted_ = false;
  int beeps_ = 0;
  int shows_ = 0;
  int probesScheduled_ = 0;
  int probesRun_ = 0;
};
