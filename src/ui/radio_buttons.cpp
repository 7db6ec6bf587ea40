/*
 * Stores the chosen index itself in value_, so pressing one item unmarks the previous one without
 * a clearing step.
 */
#include "ui/radio_buttons.h"

#include <utility>

TRadioButtons::TRadioButtons(const TRect& bounds, std::vector<std::string> items)
    : TCluster(bounds, std::move(items)) {}

void TRadioButtons::Draw() {
  DrawBox(" ( ) ", 0x07);
}

bool TRadioButtons::Mark(int item) const {
  return item == value_;
}

void TRadioButtons::Press(int item) {
  value_ = static_cast<uint16_t>(item);
  DrawView();
}
