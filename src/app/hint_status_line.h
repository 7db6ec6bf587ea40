// The status line with a one-line hint for every help context of the gradebook, after the three
// keys F1 Help, F10 Menu and Alt-X Exit.
#pragma once

#include <memory>
#include <string>

#include "ui/status_line.h"

class THintStatusLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;

  std::string Hint(uint16_t helpCtx) override;
};

// The status line of the bottom screen row, with one set of keys for every context.
std::unique_ptr<THintStatusLine> InitStatusLine();
