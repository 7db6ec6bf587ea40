#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/list_viewer.h"
#include "ui/string_collection.h"

// The data of a list box: the list it shows (the caller keeps it) and the focused entry.
struct TListBoxRec {
  TStringCollection* Items = nullptr;
  uint16_t Selection = 0;
};

// A list viewer over a sorted list of strings.
class TListBox : public TListViewer {
 public:
  TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);

  std::string GetText(int item, int maxLen) const override;
  size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;

  // Shows another list (or none) from its first entry.
  void NewList(TStringCollection* list);

 private:
  TStringCollection* list_ = nullptr;
};
