/*
 * Builds events ready to send: the makers set the class and fill the part that belongs to it,
 * leaving the other parts at their defaults.
 */
#include "ui/event.h"

TEvent TEvent::MakeKey(uint16_t keyCode, uint8_t shiftState) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown = {keyCode, shiftState};
  return e;
}

TEvent TEvent::MakeFoldedKey(uint16_t keyCode) {
  TEvent e = MakeKey(keyCode);
  // MakeKey leaves this false, so it is set afterwards; the shift state stays 0.
  e.KeyDown.Folded = true;
  return e;
}

TEvent TEvent::MakeMouse(uint16_t what, TPoint where, uint8_t buttons, bool doubleClick) {
  TEvent e;
  e.What = what;
  e.Mouse = {where, buttons, doubleClick};
  return e;
}

TEvent TEvent::MakeCommand(uint16_t command, void* infoPtr) {
  TEvent e;
  e.What = evCommand;
  e.Message = {command, infoPtr};
  return e;
}

TEvent TEvent::MakeBroadcast(uint16_t command, void* infoPtr) {
  TEvent e;
  e.What = evBroadcast;
  e.Message = {command, infoPtr};
  return e;
}
