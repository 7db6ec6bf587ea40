// The words the program has for a failed file or printer step: the error box's one line for its
// code, and the plain words about what failed and why that follow it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/io_result.h"

// The one-line message the teacher sees for a file or printer I/O result code.
std::string IOErrorText(int code);

// What failed and why, in at most `width` characters, for the line the teacher reads once the
// error box has closed: the file and the program's reason ("NOTES.TY: not a class file (312
// bytes)"), or the system's reason and the file or folder ("Permission denied: /home/t/classes").
// A file of the current folder goes by its name; a path too long is cut at its front.
std::string IOFailureLine(const TIOFailure& failure, std::size_t width);

// A tool's words for the failure, the reason first and the code after it: "NOPE.TY: no such
// file (MS/DOS Error 2)". A failure about the file the caller named `given` (or about nothing in
// particular) goes by that name, as the caller wrote it; one about another file or folder by
// that one's path.
std::string IOFailureToolLine(const TIOFailure& failure, std::string_view given);
