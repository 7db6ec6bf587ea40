#include "platform/io_error_text.h"

std::string IOErrorText(int code) {
  switch (code) {
    case 19:
      return "Error 19 - Disk is write-protected";
    case 21:
      return "Error 21 - Disk is not ready";
    case 28:
      return "Error 28 - Printer is off-line";
    case 29:
      return "Error 29 - Printer is off-line";
    case 100:
      return "Error 100 - Disk read error";
    default:
      return "MS/DOS Error " + std::to_string(code);
  }
}
