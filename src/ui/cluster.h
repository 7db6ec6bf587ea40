#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/view.h"

// A group of choices, each with an icon and a ~hot~ letter, laid out down columns. The
// highlighted item (Sel) is what the arrows move; what pressing an item means is the kind's.
// Its help context is its own plus the highlighted index, so each item can have its own hint.
class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> items);

  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  uint16_t GetHelpCtx() override;
  size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;

  uint16_t Value() const { return value_; }
  int Sel() const { return sel_; }
  int Count() const { return static_cast<int>(items_.size()); }

 protected:
  virtual bool Mark(int item) const = 0;
  // Chooses an item: by its hot key, a click, Space, or an arrow moving the highlight onto it.
  virtual void Press(int item) = 0;
  // Draws every item as `icon` followed by its text, with `marker` at position 2 of the icon of
  // each marked item.
  void DrawBox(std::string_view icon, uint8_t marker);

  uint16_t value_ = 0;
  int sel_ = 0;

 private:
  int Column(int item) const;
  int FindItem(TPoint local) const;
  void MoveSel(int item);

  std::vector<std::string> items_;
};
