#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/view.h"

// One key of the status line: its label (with ~tilde~ marks), the key and the command it gives.
struct TStatusItem {
  std::string Text;
  uint16_t KeyCode = 0;
  uint16_t Command = 0;
};

// The keys shown while the help context of the topmost view lies in Min..Max.
struct TStatusDef {
  uint16_t Min = 0;
  uint16_t Max = 0xFFFF;
  std::vector<TStatusItem> Items;
};

// The bottom line: key labels, each with one blank on either side, then a bar and the hint for
// the current help context. It sees every key before any view, also while a dialog runs.
class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

  // The hint for a help context; none by default.
  virtual std::string Hint(uint16_t helpCtx);
  // Follows the help context of the topmost view and redraws when it changed.
  void Update();

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;

 private:
  void FindItems();
  const TStatusItem* ItemAt(int x) const;

  std::vector<TStatusDef> defs_;
  const std::vector<TStatusItem>* items_ = nullptr;
  uint16_t helpCtx_ = hcNoContext;
};
