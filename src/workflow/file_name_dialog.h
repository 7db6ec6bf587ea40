// The dialog that names a class's file the first time it is saved.
#pragma once

#include <string>
#include <string_view>

// Asks under what DOS base name of up to eight characters the class is to be saved; the save
// makes NAME.TY of it. Esc and the close box give no name.
std::string AskFileName(std::string_view className);
