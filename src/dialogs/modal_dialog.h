// How every dialog of the gradebook is made and run: built by the operation that needs it,
// centred on the desktop, run modally there and thrown away afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/dialog.h"

// A dialog of the given size, centred on the desktop, with its help context.
std::unique_ptr<TDialog> CentredDialog(int width, int height, std::string title, uint16_t helpCtx);

// Runs the dialog modally on the desktop; answers the command that ended it.
uint16_t RunModal(TDialog& dialog);
