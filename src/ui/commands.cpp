/*
 * Switches single commands on and off, ignoring codes beyond the set.
 */
#include "ui/commands.h"

void TCommandSet::Enable(uint16_t command) {
  if (command < Size) bits_.set(command);
}

void TCommandSet::Disable(uint16_t command) {
  if (command < Size) bits_.reset(command);
}
