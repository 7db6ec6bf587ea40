/*
 * Plays a script of steps to the program under test in place of a real terminal. The scripting
 * calls append to one queue and GetEvent takes from its front, so pauses, beeps, probes and
 * changes of size keep their place among the keys and mouse events. Once a wait has found the
 * queue used up, the input is closed for good, even if steps are added later.
 */
#include "terminal/headless_terminal.h"

#include <gtest/gtest.h>

#include <utility>

#include "terminal/key_decoder.h"
#include "ui/keys.h"

THeadlessTerminal::THeadlessTerminal(uint16_t videoPalette, TPoint size)
    : videoPalette_(videoPalette), size_(size) {}

THeadlessTerminal::~THeadlessTerminal() {
  const int unran = probesScheduled_ - probesRun_;
  if (unran > 0) {
    ADD_FAILURE() << unran << " of the " << probesScheduled_
                  << " probes scheduled with Then() never ran: the program stopped waiting for "
                     "input before them";
  }
}

void THeadlessTerminal::Push(const TEvent& event) {
  script_.push_back({event, {}});
}

void THeadlessTerminal::Key(uint16_t keyCode, uint8_t shiftState) {
  Push(TEvent::MakeKey(keyCode, shiftState));
}

void THeadlessTerminal::Type(std::string_view text) {
  for (char c : text) Key(CharToKeyCode(static_cast<uint8_t>(c)));
}

void THeadlessTerminal::Send(std::string_view bytes) {
  TKeyDecoder decoder;
  const auto take = [&] {
    if (const int refused = decoder.TakeRefused(); refused > 0) {
      script_.push_back({TEvent{}, {}, {0, 0}, 0, refused});
    }
    TEvent event;
    while (decoder.Next(event)) Push(event);
  };
  for (char c : bytes) {
    decoder.Add(static_cast<uint8_t>(c));
    // Collecting after each byte keeps a beep in its place among the keys: the bytes 'a', 0xFF,
    // 'b' give a key, a beep and a key.
    take();
  }
  // Settles what the decoder still holds, so that a lone Esc byte becomes the Esc key. A sequence
  // must therefore be whole within one call.
  decoder.Timeout();
  take();
}

void THeadlessTerminal::MouseDown(TPoint where, uint8_t buttons) {
  Push(TEvent::MakeMouse(evMouseDown, where, buttons));
}

void THeadlessTerminal::MouseUp(TPoint where, uint8_t buttons) {
  Push(TEvent::MakeMouse(evMouseUp, where, buttons));
}

void THeadlessTerminal::MouseMove(TPoint where, uint8_t buttons) {
  Push(TEvent::MakeMouse(evMouseMove, where, buttons));
}

void THeadlessTerminal::MouseAuto(TPoint where, uint8_t buttons) {
  Push(TEvent::MakeMouse(evMouseAuto, where, buttons));
}

void THeadlessTerminal::Click(TPoint where) {
  MouseDown(where);
  MouseUp(where);
}

void THeadlessTerminal::DoubleClick(TPoint where) {
  Click(where);
  Push(TEvent::MakeMouse(evMouseDown, where, mbLeftButton, true));
  MouseUp(where);
}

void THeadlessTerminal::Then(std::function<void()> probe) {
  script_.push_back({TEvent{}, std::move(probe)});
  ++probesScheduled_;
}

void THeadlessTerminal::Resize(TPoint size) {
  script_.push_back({TEvent{}, {}, size});
}

void THeadlessTerminal::Pause(int ms) {
  script_.push_back({TEvent{}, {}, {0, 0}, ms});
}

bool THeadlessTerminal::GetEvent(TEvent& event, int timeoutMs) {
  if (exhausted_) return false;
  if (timeoutMs == 0 && !gapGiven_) {
    gapGiven_ = true;
    return false;
  }
  // Probes run only when the program is about to wait, that is after it idled and showed. A
  // probe may hand the program work of its own, so the wait after one is no proof of the end.
  bool probed = false;
  while (!script_.empty()) {
    TStep& step = script_.front();
    if (step.PauseMs > 0) {
      now_ += step.PauseMs;
    } else if (step.Beeps > 0) {
      beeps_ += step.Beeps;
    } else if (step.Probe && timeoutMs > 0) {
      // Moved out and taken off the queue before it runs, since a probe may add steps or lead to
      // another GetEvent, which must find the next step at the front.
      std::function<void()> probe = std::move(step.Probe);
      script_.pop_front();
      ++probesRun_;
      probe();
      probed = true;
      continue;
    } else {
      break;
    }
    script_.pop_front();
  }
  if (script_.empty() || script_.front().Probe) {
    // A wait that ran a probe only returns false, so the program can act on what the probe did;
    // the next wait with nothing left ends the input.
    if (timeoutMs > 0 && !probed) exhausted_ = true;
    return false;
  }
  if (const TPoint size = script_.front().NewSize; size.x > 0) {
    script_.pop_front();
    size_ = size;
    // The program gets no event for this and sees the change through Size(). gapGiven_ stays as it
    // was, so the next event may follow without another gap.
    return false;
  }
  event = script_.front().Event;
  script_.pop_front();
  gapGiven_ = false;
  return true;
}

void THeadlessTerminal::Show(const TScreen& screen) {
  screen_ = screen;
  ++shows_;
}
