/*
 * Feeds a list viewer from a string collection it only points to, and carries list and focus in
 * and out as one record.
 */
#include "ui/list_box.h"

#include <cstring>

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListViewer(bounds, numCols, scrollBar) {}

std::string TListBox::GetText(int item, int maxLen) const {
  if (list_ == nullptr || item < 0 || item >= list_->Count() || maxLen <= 0) return {};
  return list_->At(item).substr(0, static_cast<size_t>(maxLen));
}

size_t TListBox::DataSize() {
  return sizeof(TListBoxRec);
}

void TListBox::GetData(void* record) {
  TListBoxRec rec;
  rec.Items = list_;
  rec.Selection = static_cast<uint16_t>(Focused());
  std::memcpy(record, &rec, sizeof rec);
}

void TListBox::SetData(const void* record) {
  TListBoxRec rec;
  std::memcpy(&rec, record, sizeof rec);
  NewList(rec.Items);
  FocusItemNum(rec.Selection);
}

void TListBox::NewList(TStringCollection* list) {
  list_ = list;
  // Going to entry 0 first matters: SetRange keeps a focus still in range, so entry 5 would stay
  // focused in a new ten-entry list.
  FocusItem(0);
  SetRange(list_ != nullptr ? list_->Count() : 0);
}
