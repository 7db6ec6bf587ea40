// What the program's command line and environment ask for at start-up.
#pragma once

#include <string>
#include <vector>

struct TStartOptions {
  // The words that are no options nor class files, in order; the first chooses the palette.
  std::vector<std::string> Words;
  // The class file a word names, by its ".TY" in any letter case, to open at start-up; empty
  // when none does.
  std::string ClassFile;
  // A second class file named, which the program refuses: it opens one class at a time.
  std::string SecondClassFile;
  // Whether the program takes the mouse; without it the terminal's own selection works.
  bool Mouse = true;
  // The first option the program does not know, empty when there is none.
  std::string Unknown;
};

// Reads the arguments after the program's name. A word beginning with "--" is an option:
// `--no-mouse` leaves the mouse to the terminal, as TALLYRA_MOUSE set to "off" does
// (`mouseVariable`, null when unset). A word ending in ".TY" names the class to open.
TStartOptions ReadStartOptions(int argc, const char* const* argv, const char* mouseVariable);
