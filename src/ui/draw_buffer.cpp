/*
 * Fills a fixed row of cells with characters, attributes and marks, clipping at both ends so that
 * callers may pass a negative indent or a text that runs too far.
 */
#include "ui/draw_buffer.h"

#include <algorithm>

int TDrawBuffer::MoveChar(int indent, uint8_t ch, uint8_t attr, int count) {
  int n = 0;
  for (int i = indent; i < MaxWidth && i < indent + count; ++i) {
    if (i < 0) continue;
    cells_[i] = {ch, attr};
    ++n;
  }
  return n;
}

int TDrawBuffer::MoveStr(int indent, std::string_view text, uint8_t attr) {
  int n = 0;
  int i = indent;
  for (char c : text) {
    if (i >= MaxWidth) break;
    if (i >= 0) {
      cells_[i] = {static_cast<uint8_t>(c), attr};
      ++n;
    }
    // Advances for skipped characters too, so the visible rest keeps its columns: "Hello" at
    // indent -2 writes "llo" from cell 0 and returns 3.
    ++i;
  }
  return n;
}

int TDrawBuffer::MoveCStr(int indent, std::string_view text, uint16_t attrs) {
  int n = 0;
  int i = indent;
  bool high = false;
  for (char c : text) {
    if (c == '~') {
      // A tilde takes no column; one without a partner leaves the rest of the text hot.
      high = !high;
      continue;
    }
    if (i >= MaxWidth) break;
    if (i >= 0) {
      cells_[i] = {static_cast<uint8_t>(c), static_cast<uint8_t>(high ? attrs >> 8 : attrs & 0xFF),
                   high ? mkHotLetter : uint8_t{0}};
      ++n;
    }
    ++i;
  }
  return n;
}

void TDrawBuffer::PutChar(int indent, uint8_t ch) {
  if (indent >= 0 && indent < MaxWidth) cells_[indent].Ch = ch;
}

void TDrawBuffer::PutAttribute(int indent, uint8_t attr) {
  if (indent >= 0 && indent < MaxWidth) cells_[indent].Attr = attr;
}

void TDrawBuffer::AddMarks(int indent, int count, uint8_t marks) {
  // The end still counts from the unclipped indent: -2 with a count of 5 marks cells 0 to 2.
  for (int i = std::max(indent, 0); i < MaxWidth && i < indent + count; ++i) {
    cells_[i].Marks |= marks;
  }
}

int CStrLen(std::string_view text) {
  int n = 0;
  for (char c : text) {
    if (c != '~') ++n;
  }
  return n;
}
