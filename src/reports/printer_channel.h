// The printer channel the four reports share, and the frame every report follows: three empty
// lines, the report's own lines, a form feed on a line of its own, one check at the end. Lines
// go to the printer as they are made; no report is built up in memory.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/class_host.h"
#include "platform/printer_device.h"

extern TPrinterDevice PrinterFile;

// Sends "PRN" somewhere else than TALLYRA_PRINTER says until it is routed back with nullopt;
// tallyra-report uses it to write the printer's bytes on standard output.
void RoutePrinter(std::optional<TPrinterTarget> target);

// Whether the channel is open and the printer took a first empty line; when not, the error has
// been shown and the report must not print.
bool OpenPrinter(TClassHost& host);
void ClosePrinter();

// Prints one report whose lines `body` writes. Returns whether it printed without an error.
bool PrintReport(TClassHost& host, const std::function<void()>& body);

// Sends a document made whole beforehand, a PDF, to the printer as it is: no probe line and no
// form feed, its bytes untouched whatever the target, and one check at the end. Returns whether
// it printed without an error.
bool PrintDocument(TClassHost& host, std::string_view bytes);

// A line of text after the left margin of five blanks, ended by CR LF.
void PrintLine(std::string_view text);
// An empty line carries no margin.
void PrintEmptyLine();
