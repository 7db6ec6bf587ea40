#include "dialogs/validated_input_lines.h"

#include <string_view>

#include "dialogs/error_box.h"
#include "text/number_text.h"
#include "ui/application.h"

namespace {

constexpr uint8_t EnterChar = 13;
constexpr uint8_t EscChar = 27;
constexpr int BaseNameLength = 8;

bool IsControl(uint8_t ch) {
  return ch < 32;
}

bool IsDigitKey(uint8_t ch) {
  return IsControl(ch) || (ch >= '0' && ch <= '9');
}

bool IsFileNameForbidden(uint8_t ch) {
  constexpr std::string_view Forbidden = "\x1B \"*+,./:;<=>?[\\]|";
  return Forbidden.find(static_cast<char>(ch)) != std::string_view::npos;
}

// A refused key is gone for good: neither the line nor its dialog acts on it.
void Refuse(TView& line, TEvent& event) {
  TApplication::Instance()->Beep();
  line.ClearEvent(event);
}

// Answers whether a numeric line lets the key through.
bool NumericKeyPasses(const TEvent& event) {
  return event.What != evKeyDown || IsDigitKey(event.KeyDown.CharCode());
}

// Closing with a number above the limit puts the line in front of the teacher, its whole text
// ready to be typed over, and says why. Cancelling and the framework's own query never check.
bool WithinLimit(TInputLine& line, uint16_t command, int32_t limit, std::string_view message) {
  if (command == cmCancel || command == cmValid || line.Text().empty()) return true;
  if (NumberFromText(line.Text()).value_or(0) <= limit) return true;
  line.Select();
  line.SelectAll(true);
  ShowErrorBox(message);
  return false;
}

}  // namespace

void TPointsInputLine::HandleEvent(TEvent& event) {
  if (!NumericKeyPasses(event)) return Refuse(*this, event);
  TInputLine::HandleEvent(event);
}

bool TPointsInputLine::Valid(uint16_t command) {
  return WithinLimit(*this, command, 200, "Points cannot exceed 200") && TInputLine::Valid(command);
}

void TPercentInputLine::HandleEvent(TEvent& event) {
  if (!NumericKeyPasses(event)) return Refuse(*this, event);
  TInputLine::HandleEvent(event);
}

bool TPercentInputLine::Valid(uint16_t command) {
  return WithinLimit(*this, command, 100, "Percents cannot exceed 100") &&
         TInputLine::Valid(command);
}

void TFileNameInputLine::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown) {
    const uint8_t ch = event.KeyDown.CharCode();
    const bool passes = CurPos() < BaseNameLength
                            ? !(CurPos() == 0 && ch == EnterChar) && !IsFileNameForbidden(ch)
                            : IsControl(ch) && ch != EscChar;
    if (!passes) return Refuse(*this, event);
  }
  TInputLine::HandleEvent(event);
}

TNameInputLine::TNameInputLine(const TRect& bounds, int maxLen) : TInputLine(bounds, maxLen) {
  Options |= ofFoldedLetters;
}
