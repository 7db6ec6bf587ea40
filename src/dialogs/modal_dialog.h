// How every dialog of the gradebook is made and run: built by the operation that needs it from
// a few shared pieces, centred on the desktop, run modally there and thrown away afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/dialog.h"

// A dialog of the given size, centred on the desktop, with its help context.
std::unique_ptr<TDialog> CentredDialog(int width, int height, std::string title, uint16_t helpCtx);

// Puts the caption on the row above the control, as wide as it; its hot letter or a click on it
// selects the control.
void InsertCaptionAbove(TDialog& dialog, TView& control, std::string_view caption);

// Puts in the OK button, the default, then Cancel: both 10 x 2 from row `top`, at the left edges
// given.
void InsertOkCancel(TDialog& dialog, int top, int okLeft, int cancelLeft);

// Two lines for a static text, each centred in its width.
std::string CentredLines(std::string_view first, std::string_view second);

// Runs the dialog modally on the desktop; answers the command that ended it.
uint16_t RunModal(TDialog& dialog);
