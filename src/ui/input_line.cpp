/*
 * Edits one line of text in a scrolling field. HandleEvent sends keys to HandleKey and clicks to
 * HandleMouse; both change the caret and the selection through MoveCaret, which does not scroll,
 * so AdjustView has to follow to bring the caret into view. data_ and folded_ hold one element per
 * character and have to be changed in step. The selection is the half-open range from selStart_ to
 * selEnd_, with the caret at one end and anchor_ at the other.
 */
#include "ui/input_line.h"

#include <algorithm>
#include <cstring>

#include "ui/keys.h"

namespace {

// 1 text, 2 selected text, 3 scroll arrows.
constexpr char Palette[] = "\x13\x14\x15";

constexpr uint8_t LeftArrow = 0x11;
constexpr uint8_t RightArrow = 0x10;

// Ctrl-Y empties the field.
constexpr uint8_t CtrlY = 0x19;

// A field's editing key: the cursor keys, with the WordStar control letters as theirs (Ctrl-G
// deletes, Ctrl-H rubs out and Ctrl-V toggles overwriting, as Del, Backspace and Ins do).
uint16_t EditingKey(const TKeyEvent& key) {
  switch (key.CharCode()) {
    case 0x07:
      return kbDel;
    case 0x08:
      return kbBack;
    case 0x16:
      return kbIns;
    default:
      return CtrlToArrow(key.KeyCode);
  }
}

bool Shifted(const TKeyEvent& key) {
  return (key.ShiftState & (kbLeftShift | kbRightShift)) != 0;
}

}  // namespace

// maxLen is held to 0..255 because the record stores the length in one byte.
TInputLine::TInputLine(const TRect& bounds, int maxLen)
    : TView(bounds), maxLen_(std::clamp(maxLen, 0, 255)) {
  Options |= ofSelectable | ofFirstClick;
  ShowCursor();
  AdjustView();
}

TPalette TInputLine::GetPalette() const {
  return {Palette, sizeof Palette - 1};
}

size_t TInputLine::DataSize() {
  return static_cast<size_t>(maxLen_) + 1;
}

void TInputLine::GetData(void* record) {
  auto* p = static_cast<unsigned char*>(record);
  // Clearing the whole record first leaves zeros, not old bytes, after a short text.
  std::memset(p, 0, DataSize());
  p[0] = static_cast<unsigned char>(data_.size());
  std::memcpy(p + 1, data_.data(), data_.size());
}

void TInputLine::SetData(const void* record) {
  const auto* p = static_cast<const unsigned char*>(record);
  // A length byte above maxLen_ is cut down: 12 in a field of 8 takes the first 8 characters.
  const size_t len = std::min<size_t>(p[0], static_cast<size_t>(maxLen_));
  data_.assign(reinterpret_cast<const char*>(p + 1), len);
  folded_.assign(len, false);
  SelectAll(true);
}

// The base class runs first so that GetState answers for the new state. Disabling goes through
// SelectAll(false), which also puts the caret at 0.
void TInputLine::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // Coming back to a field, or to its dialog, offers the whole text for replacing.
  if ((state & sfSelected) != 0 || ((state & sfActive) != 0 && GetState(sfSelected))) {
    SelectAll(enable);
  }
}

void TInputLine::SelectAll(bool enable) {
  const int len = static_cast<int>(data_.size());
  selStart_ = 0;
  selEnd_ = enable ? len : 0;
  curPos_ = selEnd_;
  anchor_ = 0;
  firstPos_ = std::min(firstPos_, curPos_);
  AdjustView();
}

void TInputLine::AdjustView() {
  const int shown = std::max(Size.x - 2, 1);
  // Moves the text as little as needed. With 10 characters shown, firstPos_ 0 and the caret at 25,
  // the range is 15 to 25, so firstPos_ becomes 15 and the screen caret goes to column 11.
  firstPos_ = std::clamp(firstPos_, std::max(curPos_ - shown, 0), curPos_);
  SetCursor(curPos_ - firstPos_ + 1, 0);
}

void TInputLine::Draw() {
  const uint8_t normal = MapColor(1);
  const uint8_t arrows = MapColor(3);
  const int shown = Size.x - 2;
  const int len = static_cast<int>(data_.size());
  TDrawBuffer b;
  b.MoveChar(0, ' ', normal, Size.x);
  if (shown > 0 && firstPos_ < len) {
    b.MoveStr(1, std::string_view(data_).substr(firstPos_, shown), normal);
  }
  if (GetState(sfFocused) && selEnd_ > selStart_) {
    const uint8_t selected = MapColor(2);
    // Clipped to the part shown: with firstPos_ 5 and 10 characters shown, a selection of 3 to 9
    // colours columns 1 to 4.
    const int from = std::max(selStart_ - firstPos_, 0);
    const int to = std::min(selEnd_ - firstPos_, shown);
    for (int i = from; i < to; ++i) b.PutAttribute(i + 1, selected);
  }
  if (firstPos_ > 0) b.MoveChar(0, LeftArrow, arrows, 1);
  if (len - firstPos_ > shown) b.MoveChar(Size.x - 1, RightArrow, arrows, 1);
  WriteLine(0, 0, Size.x, Size.y, b);
}

void TInputLine::MoveCaret(int pos, bool extend) {
  pos = std::clamp(pos, 0, static_cast<int>(data_.size()));
  // Without a selection an extending move starts at the old caret; with one, anchor_ stays, so the
  // caret can cross it and the selection turns round. Anchor 4 and a new place of 2 select 2 to 4.
  if (!extend) {
    anchor_ = pos;
  } else if (selStart_ == selEnd_) {
    anchor_ = curPos_;
  }
  curPos_ = pos;
  selStart_ = std::min(anchor_, curPos_);
  selEnd_ = std::max(anchor_, curPos_);
}

void TInputLine::DeleteSelection() {
  if (selEnd_ <= selStart_) return;
  data_.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selEnd_ - selStart_));
  folded_.erase(folded_.begin() + selStart_, folded_.begin() + selEnd_);
  MoveCaret(selStart_, false);
}

bool TInputLine::HasRoom() const {
  const int len = static_cast<int>(data_.size());
  return selEnd_ > selStart_ || (Overwrite() && curPos_ < len) || len < maxLen_;
}

void TInputLine::InsertChar(char ch, bool folded) {
  // The selection goes first, as typing replaces it, and that leaves curPos_ where the character
  // belongs.
  DeleteSelection();
  if (Overwrite() && curPos_ < static_cast<int>(data_.size())) {
    data_[static_cast<size_t>(curPos_)] = ch;
    folded_[static_cast<size_t>(curPos_)] = folded;
  } else {
    data_.insert(data_.begin() + curPos_, ch);
    folded_.insert(folded_.begin() + curPos_, folded);
  }
  MoveCaret(curPos_ + 1, false);
}

std::string TInputLine::FoldedLetters() const {
  std::string letters;
  for (size_t i = 0; i < data_.size(); ++i) {
    if (folded_[i]) letters += data_[i];
  }
  return letters;
}

int TInputLine::WordLeft() const {
  // From behind "ab  cd" the first step stops at 4 and the next at 0, because blanks are passed
  // before the word.
  int p = curPos_;
  while (p > 0 && data_[static_cast<size_t>(p - 1)] == ' ') --p;
  while (p > 0 && data_[static_cast<size_t>(p - 1)] != ' ') --p;
  return p;
}

int TInputLine::WordRight() const {
  const int len = static_cast<int>(data_.size());
  int p = curPos_;
  while (p < len && data_[static_cast<size_t>(p)] != ' ') ++p;
  while (p < len && data_[static_cast<size_t>(p)] == ' ') ++p;
  return p;
}

// Answers whether the key was an editing key of the field.
bool TInputLine::HandleKey(const TKeyEvent& key) {
  const bool extend = Shifted(key);
  const int len = static_cast<int>(data_.size());
  const uint8_t ch = key.CharCode();
  switch (EditingKey(key)) {
    case kbLeft:
      MoveCaret(curPos_ - 1, extend);
      return true;
    case kbRight:
      MoveCaret(curPos_ + 1, extend);
      return true;
    case kbHome:
      MoveCaret(0, extend);
      return true;
    case kbEnd:
      MoveCaret(len, extend);
      return true;
    case kbCtrlLeft:
      MoveCaret(WordLeft(), extend);
      return true;
    case kbCtrlRight:
      MoveCaret(WordRight(), extend);
      return true;
    case kbBack:
      // Selecting one character and then deleting the selection serves both cases; without a
      // selection at position 0 nothing is deleted.
      if (selStart_ == selEnd_ && curPos_ > 0) MoveCaret(curPos_ - 1, true);
      DeleteSelection();
      return true;
    case kbDel:
      if (selStart_ == selEnd_ && curPos_ < len) MoveCaret(curPos_ + 1, true);
      DeleteSelection();
      return true;
    case kbIns:
      SetState(sfCursorIns, !Overwrite());
      return true;
    default:
      break;
  }
  if (ch == CtrlY) {
    data_.clear();
    folded_.clear();
    MoveCaret(0, false);
    return true;
  }
  // ch is unsigned, so characters from 0x80 up are text as well.
  if (ch >= ' ') {
    InsertChar(static_cast<char>(ch), key.Folded);
    return true;
  }
  return false;
}

int TInputLine::MousePos(const TEvent& event) const {
  const int x = MakeLocal(event.Mouse.Where).x;
  return std::clamp(x - 1 + firstPos_, 0, static_cast<int>(data_.size()));
}

// A click puts the caret under the pointer, a drag selects, and pointing at an arrow scrolls.
void TInputLine::HandleMouse(TEvent& event) {
  if (event.Mouse.DoubleClick) {
    SelectAll(true);
    ClearEvent(event);
    return;
  }
  MoveCaret(MousePos(event), false);
  do {
    const int x = MakeLocal(event.Mouse.Where).x;
    // Scrolling before MousePos is asked again lets the selection grow with the text, also when
    // the pointer rests and evMouseAuto events arrive.
    if (x < 1 && firstPos_ > 0) {
      --firstPos_;
    } else if (x >= Size.x - 1 && firstPos_ + Size.x - 2 < static_cast<int>(data_.size())) {
      ++firstPos_;
    }
    MoveCaret(MousePos(event), true);
    AdjustView();
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  ClearEvent(event);
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // Tested after the base class has seen the event, so that a selection made there counts at once.
  if (!GetState(sfSelected)) return;
  if (event.What == evMouseDown) {
    HandleMouse(event);
  } else if (event.What == evKeyDown) {
    // A character without room is dropped before anything would be redrawn for it, so that a
    // paste of any size into a full line ends at once.
    if (event.KeyDown.CharCode() >= ' ' && !HasRoom()) {
      ClearEvent(event);
    } else if (HandleKey(event.KeyDown)) {
      AdjustView();
      ClearEvent(event);
    }
  }
}
