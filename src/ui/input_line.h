#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/view.h"

// A one-line text field of at most MaxLen characters. Its data is a short string: a length byte
// followed by MaxLen bytes, so the records of a dialog add up field after field. Given
// ofFoldedLetters it takes the nearest letters to those the code page lacks, and knows which of
// its characters came so.
class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int maxLen);

  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;

  // Selects the whole text with the caret after it, or drops the selection.
  void SelectAll(bool enable);

  const std::string& Text() const { return data_; }
  // The characters of the text that were typed as the nearest letters to ones the code page
  // lacks, in their order; empty when none were, or once they are gone from the text.
  std::string FoldedLetters() const;
  // The caret as an index into the text, 0 before the first character.
  int CurPos() const { return curPos_; }
  int SelStart() const { return selStart_; }
  int SelEnd() const { return selEnd_; }
  int FirstPos() const { return firstPos_; }
  bool Overwrite() const { return GetState(sfCursorIns); }

 private:
  bool HandleKey(const TKeyEvent& key);
  void HandleMouse(TEvent& event);
  // Moves the caret; with `extend` the selection runs from the anchor to the new place.
  void MoveCaret(int pos, bool extend);
  void DeleteSelection();
  // Whether a typed character has a place: a selection to replace, a character to overwrite, or
  // room below MaxLen.
  bool HasRoom() const;
  // Only when there is room.
  void InsertChar(char ch, bool folded);
  int WordLeft() const;
  int WordRight() const;
  int MousePos(const TEvent& event) const;
  // Scrolls so the caret is in view and puts the screen caret on it.
  void AdjustView();

  std::string data_;
  std::vector<bool> folded_;  // for each character of data_, whether it came as a folded key
  int maxLen_;
  int curPos_ = 0;
  int firstPos_ = 0;
  int selStart_ = 0;
  int selEnd_ = 0;
  int anchor_ = 0;
};
