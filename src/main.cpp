// tallyra: the gradebook on the terminal it is started in.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/grade_app.h"
#include "app/start_options.h"
#include "data/emergency_save.h"
#include "platform/io_error_text.h"
#include "terminal/ncurses_terminal.h"
#include "text/code_page.h"

namespace {

// Said on standard error once the terminal is given back, so that it stays on the screen.
void TellWhereTheWorkIs(const TOpenClass& open, const TEmergencySave& saved) {
  const std::string className = CodePageGlyphsToUtf8(open.ClassRec.ClassName.View());
  if (saved.Path.empty()) {
    std::fprintf(stderr, "tallyra: the unsaved changes of %s could not be saved: %s\n",
                 className.c_str(), IOFailureToolLine(saved.Failure, "").c_str());
  } else {
    std::fprintf(stderr, "tallyra: the unsaved changes of %s are saved in %s\n", className.c_str(),
                 saved.Path.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const TStartOptions options = ReadStartOptions(argc, argv, std::getenv("TALLYRA_MOUSE"));
  constexpr const char* Usage = "tallyra [--no-mouse] [COLOR|BW|MONO] [CLASS.TY]";
  if (!options.Unknown.empty()) {
    std::fprintf(stderr, "tallyra: unknown option %s (%s)\n", options.Unknown.c_str(), Usage);
    return 2;
  }
  if (!options.SecondClassFile.empty()) {
    std::fprintf(stderr, "tallyra: one class at a time, not %s too (%s)\n",
                 options.SecondClassFile.c_str(), Usage);
    return 2;
  }
  TNcursesTerminal terminal;
  std::string error;
  if (!terminal.Open(error, options.Mouse)) {
    std::fprintf(stderr, "tallyra: %s\n", error.c_str());
    return 1;
  }
  TGradeApp app(terminal, options.Words.empty() ? "" : options.Words.front());
  app.StartUp(options.ClassFile);
  app.Run();
  if (!terminal.InputClosed()) return 0;

  // The program ends without the teacher: the terminal went away, or a signal asked it to end.
  const std::optional<TEmergencySave> saved = SaveUnsavedWork(app.OpenClass());
  terminal.Close();
  if (saved) TellWhereTheWorkIs(app.OpenClass(), *saved);
  if (const int signal = terminal.EndingSignal(); signal != 0) {
    // Ended by the signal, as whoever sent it expects to see.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  return 1;
}
