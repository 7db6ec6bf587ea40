// The question before a class saved for the first time replaces a file that is already there.
#pragma once

#include <string_view>

// Yes replaces the file; No, Enter, Esc and the close box keep it.
bool ConfirmReplace(std::string_view fileName);
