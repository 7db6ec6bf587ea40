// tallyra: the gradebook on the terminal it is started in.
#include <cstdio>
#include <string>

#include "app/grade_app.h"
#include "terminal/ncurses_terminal.h"

int main(int argc, char** argv) {
  TNcursesTerminal terminal;
  std::string error;
  if (!terminal.Open(error)) {
    std::fprintf(stderr, "tallyra: %s\n", error.c_str());
    return 1;
  }
  TGradeApp app(terminal, argc > 1 ? argv[1] : "");
  app.StartUp();
  app.Run();
  return 0;
}
