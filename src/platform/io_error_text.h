#pragma once

#include <string>

// The one-line message the teacher sees for a file or printer I/O result code.
std::string IOErrorText(int code);
