// Any bytes as a terminal's input, through the key decoder: once as fast as they come, and once
// with the pause after every byte that tells a lone Esc, as a slow typist would send them. Beyond
// what the sanitizers catch, every event must be a key or a press, release or drag of a button
// the program uses, a pause must always settle what is held back, and a folded letter must be
// printable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "terminal/key_decoder.h"
#include "xterm_sequences.h"

namespace {

// The real terminal takes a pause for a Timeout each time one passes; more than a few for one
// held sequence would keep it waiting for good.
constexpr int PausesToSettle = 3;

void TakeEvents(TKeyDecoder& decoder) {
  TEvent event;
  while (decoder.Next(event)) {
    switch (event.What) {
      case evKeyDown:
        // The nearest letter to one the code page lacks is printable, never a control key.
        if (event.KeyDown.Folded &&
            (event.KeyDown.CharCode() < 0x20 || event.KeyDown.CharCode() == 0x7F)) {
          abort();
        }
        break;
      case evMouseDown:
      case evMouseMove:
        if (event.Mouse.Buttons == 0) abort();
        break;
      case evMouseUp:
        break;
      default:
        abort();
    }
  }
  if (decoder.TakeRefused() < 0) abort();
  decoder.TakeKeyboardProtocolAnswer();
}

void Pause(TKeyDecoder& decoder) {
  for (int pauses = 0; decoder.Waiting(); ++pauses) {
    if (pauses == PausesToSettle) abort();
    decoder.Timeout();
  }
  TakeEvents(decoder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TKeyDecoder fast(XtermSequences());
  TKeyDecoder slow(XtermSequences());
  for (size_t i = 0; i < size; ++i) {
    fast.Add(data[i]);
    TakeEvents(fast);
    slow.Add(data[i]);
    Pause(slow);
  }
  Pause(fast);
  return 0;
}
