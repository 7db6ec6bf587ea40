// The program's one-line message box: a failed file or printer step, a number over its limit,
// a help file that cannot be opened.
#pragma once

#include <string_view>

// Shows the text in a box just wide enough for it, with an OK button, modally on the desktop;
// returns when the teacher has closed it by OK, Enter or Esc.
void ShowErrorBox(std::string_view text);
