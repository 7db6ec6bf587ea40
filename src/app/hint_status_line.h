// The status line with a one-line hint for every help context of the gradebook, after the three
// keys F1 Help, F10 Menu and Alt-X Exit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "history/class_history.h"
#include "ui/status_line.h"

class THintStatusLine : public TStatusLine {
 public:
  // The hints of Undo and Redo name the steps of `history`; without one there are none.
  THintStatusLine(const TRect& bounds, std::vector<TStatusDef> defs, const TClassHistory* history);

  std::string Hint(uint16_t helpCtx) override;

 private:
  const TClassHistory* history_;
};

// The status line of the bottom screen row, with one set of keys for every context.
std::unique_ptr<THintStatusLine> InitStatusLine(const TClassHistory* history = nullptr);
