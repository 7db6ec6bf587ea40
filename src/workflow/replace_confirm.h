// The questions before a save replaces a file that is already there: a file that a class saved
// for the first time, or a progress report, would take the name of, and the class's own file when
// another program has written or replaced it since.
#pragma once

#include <string_view>

// Yes replaces the file; No, Enter, Esc and the close box keep it.
bool ConfirmReplace(std::string_view fileName);
bool ConfirmReplaceChanged(std::string_view fileName);
