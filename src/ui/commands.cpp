#include "ui/commands.h"

void TCommandSet::Enable(uint16_t command) {
  if (command < kSize) bits_.set(command);
}

void TCommandSet::Disable(uint16_t command) {
  if (command < kSize) bits_.reset(command);
}
