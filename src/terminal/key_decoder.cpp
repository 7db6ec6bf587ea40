#include "terminal/key_decoder.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "text/code_page.h"
#include "text/code_page_fold.h"
#include "ui/keys.h"

namespace {

constexpr uint8_t Esc = 0x1B;
// Longer than any key or mouse report; a run past it is noise.
constexpr std::size_t LongestSequence = 24;

// Modifier bits as xterm numbers them in its parameter (value - 1).
constexpr int ModShift = 1;
constexpr int ModAlt = 2;
constexpr int ModCtrl = 4;

uint8_t ShiftStateOf(int mods) {
  uint8_t state = 0;
  if (mods & ModShift) state |= kbLeftShift;
  if (mods & ModAlt) state |= kbAltShift;
  if (mods & ModCtrl) state |= kbCtrlShift;
  return state;
}

// The PC gives Shift, Ctrl and Alt function keys and some Ctrl cursor keys codes of their own;
// every other combination keeps the plain key and reports the modifiers in the shift state.
uint16_t WithModifiers(uint16_t key, int mods) {
  if (key >= kbF1 && key <= kbF10) {
    const int n = (key >> 8) - (kbF1 >> 8);
    if (mods & ModAlt) return static_cast<uint16_t>((0x68 + n) << 8);
    if (mods & ModCtrl) return static_cast<uint16_t>((0x5E + n) << 8);
    if (mods & ModShift) return static_cast<uint16_t>((0x54 + n) << 8);
    return key;
  }
  if (mods & ModCtrl) {
    switch (key) {
      case kbLeft:
        return kbCtrlLeft;
      case kbRight:
        return kbCtrlRight;
      case kbHome:
        return kbCtrlHome;
      case kbEnd:
        return kbCtrlEnd;
      case kbPgUp:
        return kbCtrlPgUp;
      case kbPgDn:
        return kbCtrlPgDn;
      default:
        break;
    }
  }
  return key;
}

// The key of "CSI n ~" (and of rxvt's "CSI n ^", "$", "@"), 0 when n names none we use.
uint16_t TildeKey(int n) {
  switch (n) {
    case 1:
    case 7:
      return kbHome;
    case 2:
      return kbIns;
    case 3:
      return kbDel;
    case 4:
    case 8:
      return kbEnd;
    case 5:
      return kbPgUp;
    case 6:
      return kbPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return static_cast<uint16_t>(kbF1 + ((n - 11) << 8));
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return static_cast<uint16_t>(kbF6 + ((n - 17) << 8));
    default:
      return 0;
  }
}

// The key of a final letter after CSI or SS3, 0 when it names none we use.
uint16_t LetterKey(uint8_t final) {
  switch (final) {
    case 'A':
      return kbUp;
    case 'B':
      return kbDown;
    case 'C':
      return kbRight;
    case 'D':
      return kbLeft;
    case 'H':
      return kbHome;
    case 'F':
      return kbEnd;
    case 'P':
      return kbF1;
    case 'Q':
      return kbF2;
    case 'R':
      return kbF3;
    case 'S':
      return kbF4;
    default:
      return 0;
  }
}

// Numbers separated by ';'; an empty number is 0. Of a number with parts after ':' (the keyboard
// protocol's alternate keys and event types) only the first part counts.
std::vector<int> Parameters(std::string_view text) {
  std::vector<int> values(1, 0);
  bool inParts = false;
  for (char c : text) {
    if (c == ';') {
      values.push_back(0);
      inParts = false;
    } else if (c == ':') {
      inParts = true;
    } else if (c >= '0' && c <= '9' && !inParts) {
      values.back() = std::min(values.back() * 10 + (c - '0'), 100000);
    }
  }
  return values;
}

uint16_t KeyOfByte(uint8_t byte) {
  if (byte == 0x7F) return kbBack;
  return CharToKeyCode(byte);
}

constexpr uint16_t kbAltBack = kbBack & 0xFF00;

// The keypad's own key numbers of the keyboard protocol, KP_0 to KP_DELETE, as the PC keys they
// stand for; KP_BEGIN, the middle key, is none.
constexpr int KeypadFirst = 57399;
constexpr uint16_t KeypadKeys[] = {'0',    '1',     '2',    '3',    '4',    '5',     '6',
                                   '7',    '8',     '9',    '.',    '/',    '*',     '-',
                                   '+',    kbEnter, '=',    ',',    kbLeft, kbRight, kbUp,
                                   kbDown, kbPgUp,  kbPgDn, kbHome, kbEnd,  kbIns,   kbDel};

// The key of a keyboard protocol report "CSI code ; modifiers u", 0 when it names none we use.
// Text keys come as the bytes they would send without the protocol: Ctrl with a letter as its
// control byte, Alt with a letter or digit as its Alt code.
uint16_t ProtocolKey(int code, int mods) {
  switch (code) {
    case 27:
      return kbEsc;
    case 13:
      return kbEnter;
    case 9:
      return (mods & ModShift) ? kbShiftTab : kbTab;
    case 8:
    case 127:
      return (mods & ModAlt) ? kbAltBack : kbBack;
    default:
      break;
  }
  if (code >= KeypadFirst && code < KeypadFirst + static_cast<int>(std::size(KeypadKeys))) {
    const uint16_t key = KeypadKeys[code - KeypadFirst];
    return key < 0x80 ? CharToKeyCode(static_cast<uint8_t>(key)) : key;
  }
  if (code < 0x20 || code > 0x7E) return 0;
  const auto ch = static_cast<uint8_t>(code);
  if (mods & ModAlt) {
    if (const uint16_t alt = GetAltCode(static_cast<char>(ch)); alt != 0) return alt;
  }
  if ((mods & ModCtrl) && ch >= 0x40 && (ch & 0x1F) != 0) return KeyOfByte(ch & 0x1F);
  if ((mods & ModShift) && ch >= 'a' && ch <= 'z') return KeyOfByte(ch - 'a' + 'A');
  return KeyOfByte(ch);
}

}  // namespace

TKeyDecoder::TKeyDecoder(std::vector<TKeySequence> known) : known_(std::move(known)) {
  std::erase_if(known_, [](const TKeySequence& s) {
    return s.Bytes.size() < 2 || static_cast<uint8_t>(s.Bytes[0]) != Esc || s.KeyCode == 0;
  });
}

void TKeyDecoder::Add(uint8_t byte) {
  if (utf8Length_ != 0) {
    AddUtf8(byte);
  } else if (!held_.empty()) {
    held_.push_back(static_cast<char>(byte));
    Resolve();
  } else {
    AddPlain(byte);
  }
}

void TKeyDecoder::AddPlain(uint8_t byte) {
  if (byte == Esc) {
    held_.assign(1, static_cast<char>(byte));
  } else if (byte >= 0xC2 && byte <= 0xF4) {
    utf8Length_ = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    held_.assign(1, static_cast<char>(byte));
  } else if (byte >= 0x80) {
    ++refused_;
  } else if (byte != 0) {
    EmitKey(KeyOfByte(byte));
  }
}

void TKeyDecoder::AddUtf8(uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    ++refused_;
    held_.clear();
    utf8Length_ = 0;
    AddPlain(byte);
    return;
  }
  held_.push_back(static_cast<char>(byte));
  if (static_cast<int>(held_.size()) < utf8Length_) return;
  const auto lead = static_cast<uint8_t>(held_[0]);
  char32_t ch = lead & (0x7F >> utf8Length_);
  for (std::size_t i = 1; i < held_.size(); ++i) {
    ch = (ch << 6) | (static_cast<uint8_t>(held_[i]) & 0x3F);
  }
  static constexpr char32_t Least[5] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = ch >= Least[utf8Length_] && ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF);
  held_.clear();
  utf8Length_ = 0;
  if (!valid) {
    ++refused_;
  } else if (const std::optional<uint8_t> own = UnicodeToCodePage(ch)) {
    // Characters that the code page keeps below 0x80 are the pictures of its control bytes;
    // typed, they would act as control keys.
    if (*own >= 0x80) {
      EmitKey(KeyOfByte(*own));
    } else {
      ++refused_;
    }
  } else if (const std::optional<uint8_t> nearest = NearestCodePageByte(ch)) {
    events_.push_back(TEvent::MakeFoldedKey(KeyOfByte(*nearest)));
  } else {
    ++refused_;
  }
}

void TKeyDecoder::Timeout() {
  if (held_.empty()) return;
  const std::string seen = std::exchange(held_, std::string());
  if (utf8Length_ != 0) {
    utf8Length_ = 0;
    ++refused_;
    return;
  }
  bool longer = false;
  uint16_t keyCode = 0;
  if (KnownMatch(seen, longer, keyCode)) {
    EmitKey(keyCode);
  } else if (seen.size() == 1) {
    EmitKey(kbEsc);
  } else if (seen.size() == 2 && seen[1] == 'O') {
    EmitKey(kbAltO, kbAltShift);
  } else if (seen.size() == 2) {
    EmitKey(kbEsc);
    AddPlain(static_cast<uint8_t>(seen[1]));
  }
  // A longer sequence cut short is dropped: its start was no key anyone typed.
}

bool TKeyDecoder::KnownMatch(std::string_view seen, bool& longerExists, uint16_t& keyCode) const {
  bool exact = false;
  longerExists = false;
  for (const TKeySequence& s : known_) {
    if (s.Bytes == seen) {
      exact = true;
      keyCode = s.KeyCode;
    } else if (s.Bytes.size() > seen.size() && s.Bytes.starts_with(seen)) {
      longerExists = true;
    }
  }
  return exact;
}

void TKeyDecoder::Resolve() {
  bool longer = false;
  uint16_t keyCode = 0;
  const bool exact = KnownMatch(held_, longer, keyCode);
  if (longer) return;
  if (exact) {
    held_.clear();
    EmitKey(keyCode);
    return;
  }
  switch (ParseEscape()) {
    case TParse::Incomplete:
      return;
    case TParse::Done:
      held_.clear();
      return;
    case TParse::Broken: {
      // The byte that broke the sequence may start the next key.
      const auto last = static_cast<uint8_t>(held_.back());
      held_.clear();
      Add(last);
      return;
    }
  }
}

TKeyDecoder::TParse TKeyDecoder::ParseEscape() {
  const auto second = static_cast<uint8_t>(held_[1]);
  if (second == '[') return ParseCsi();
  if (second == 'O') return ParseSs3();
  if (second == Esc) {
    // Esc typed twice: the first stands alone, the second may begin a sequence.
    EmitKey(kbEsc);
    held_.erase(0, 1);
    return TParse::Incomplete;
  }
  if (uint16_t alt = GetAltCode(static_cast<char>(second)); alt != 0) {
    EmitKey(alt, kbAltShift);
  } else if (second == 0x7F || second == 0x08) {
    EmitKey(kbAltBack, kbAltShift);
  } else {
    EmitKey(kbEsc);
    held_.erase(0, 1);
    const auto rest = static_cast<uint8_t>(held_[0]);
    held_.clear();
    AddPlain(rest);
    return TParse::Incomplete;
  }
  return TParse::Done;
}

TKeyDecoder::TParse TKeyDecoder::ParseCsi() {
  if (held_.size() < 3) return TParse::Incomplete;
  const auto third = static_cast<uint8_t>(held_[2]);
  if (third == '<') return ParseSgrMouse();
  if (third == 'M') return ParseX10Mouse();
  if (third == '[') {
    // The Linux console's F1 to F5: CSI [ A .. E.
    if (held_.size() < 4) return TParse::Incomplete;
    const auto final = static_cast<uint8_t>(held_[3]);
    if (final >= 'A' && final <= 'E') {
      EmitKey(static_cast<uint16_t>(kbF1 + ((final - 'A') << 8)));
      return TParse::Done;
    }
    return TParse::Broken;
  }
  const auto final = static_cast<uint8_t>(held_.back());
  const std::string_view body = std::string_view(held_).substr(2, held_.size() - 3);
  const bool digitsOnly = std::all_of(body.begin(), body.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == ';' || c == ':';
  });
  if (held_.size() > LongestSequence) return TParse::Broken;
  if (final >= 0x30 && final <= 0x3F) return TParse::Incomplete;
  if (final == '$' && digitsOnly && !body.empty()) {
    // rxvt ends Shift cursor keys with '$', otherwise an intermediate byte.
  } else if (final >= 0x20 && final <= 0x2F) {
    return TParse::Incomplete;
  } else if (final < 0x40 || final > 0x7E) {
    return TParse::Broken;
  }
  if (!digitsOnly) {
    // "CSI ? flags u" answers the keyboard protocol's query; any other private reply, or a
    // sequence we never asked for, is skipped.
    if (final == 'u' && body.starts_with('?')) keyboardProtocolAnswered_ = true;
    return TParse::Done;
  }
  const std::vector<int> p = Parameters(body);
  const int mods = p.size() > 1 && p[1] > 1 ? p[1] - 1 : 0;
  uint16_t key = 0;
  int rxvtMods = 0;
  switch (final) {
    case '~':
      key = TildeKey(p[0]);
      break;
    case '^':
      key = TildeKey(p[0]);
      rxvtMods = ModCtrl;
      break;
    case '$':
      key = TildeKey(p[0]);
      rxvtMods = ModShift;
      break;
    case '@':
      key = TildeKey(p[0]);
      rxvtMods = ModCtrl | ModShift;
      break;
    case 'Z':
      EmitKey(kbShiftTab, kbLeftShift);
      return TParse::Done;
    case 'u':
      if (const uint16_t protocolKey = ProtocolKey(p[0], mods); protocolKey != 0) {
        EmitKey(protocolKey, ShiftStateOf(mods));
      }
      return TParse::Done;
    default:
      key = LetterKey(final);
      break;
  }
  if (key != 0) EmitKey(WithModifiers(key, mods | rxvtMods), ShiftStateOf(mods | rxvtMods));
  return TParse::Done;
}

TKeyDecoder::TParse TKeyDecoder::ParseSs3() {
  if (held_.size() < 3) return TParse::Incomplete;
  const auto final = static_cast<uint8_t>(held_.back());
  if (final >= '0' && final <= '9') return held_.size() < 6 ? TParse::Incomplete : TParse::Broken;
  if (final < 0x40 || final > 0x7E) return TParse::Broken;
  const int mods =
      held_.size() > 3 ? std::max(Parameters(held_.substr(2, held_.size() - 3))[0] - 1, 0) : 0;
  if (final == 'M') {
    EmitKey(kbEnter);
  } else if (final >= 'a' && final <= 'd') {
    // rxvt's Ctrl cursor keys.
    static constexpr uint16_t Keys[4] = {kbUp, kbDown, kbRight, kbLeft};
    EmitKey(WithModifiers(Keys[final - 'a'], ModCtrl), kbCtrlShift);
  } else if (uint16_t key = LetterKey(final); key != 0) {
    EmitKey(WithModifiers(key, mods), ShiftStateOf(mods));
  }
  return TParse::Done;
}

TKeyDecoder::TParse TKeyDecoder::ParseSgrMouse() {
  const auto final = static_cast<uint8_t>(held_.back());
  if ((final >= '0' && final <= '9') || final == ';' || final == '<') {
    return held_.size() < LongestSequence ? TParse::Incomplete : TParse::Broken;
  }
  if (final != 'M' && final != 'm') return TParse::Broken;
  const std::vector<int> p = Parameters(std::string_view(held_).substr(3, held_.size() - 4));
  if (p.size() == 3) EmitMouse(p[0], p[1], p[2], final == 'm');
  return TParse::Done;
}

TKeyDecoder::TParse TKeyDecoder::ParseX10Mouse() {
  if (held_.size() < 6) return TParse::Incomplete;
  const int code = static_cast<uint8_t>(held_[3]) - 32;
  EmitMouse(code, static_cast<uint8_t>(held_[4]) - 32, static_cast<uint8_t>(held_[5]) - 32,
            (code & 3) == 3);
  return TParse::Done;
}

void TKeyDecoder::EmitMouse(int code, int x, int y, bool release) {
  // The wheel, the middle button and the extra buttons have no use here; a release of one of
  // them must not end a drag of the left or right button.
  if ((code & (64 | 128)) != 0 || (code & 3) == 1) return;
  static constexpr uint8_t Buttons[4] = {mbLeftButton, 0, mbRightButton, 0};
  const uint8_t button = Buttons[code & 3];
  const TPoint where{x - 1, y - 1};
  if (code & 32) {
    if (button != 0) events_.push_back(TEvent::MakeMouse(evMouseMove, where, button));
  } else if (release) {
    events_.push_back(TEvent::MakeMouse(evMouseUp, where, button));
  } else if (button != 0) {
    events_.push_back(TEvent::MakeMouse(evMouseDown, where, button));
  }
}

void TKeyDecoder::EmitKey(uint16_t keyCode, uint8_t shiftState) {
  events_.push_back(TEvent::MakeKey(keyCode, shiftState));
}

bool TKeyDecoder::Next(TEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

int TKeyDecoder::TakeRefused() {
  return std::exchange(refused_, 0);
}

bool TKeyDecoder::TakeKeyboardProtocolAnswer() {
  return std::exchange(keyboardProtocolAnswered_, false);
}
