// Upper case as DOS names, hot keys and command words know it: only the letters a to z have a
// case, whatever the locale, and the upper half of the code page is left as it is.
#pragma once

#include <string>
#include <string_view>

char UpperAscii(char ch);
std::string UpperAscii(std::string_view text);
