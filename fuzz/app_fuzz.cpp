// The whole program on the headless terminal: any bytes as a class file in the class folder and
// the keys and clicks of a teacher, played from start-up until they run out. Whatever the file
// and the events, the program must not crash, leak, or reach outside the record and the tables;
// the sanitizers watch, and the checks below hold after every run.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/grade_app.h"
#include "app_fuzz_input.h"
#include "data/class_record.h"
#include "fixtures/class_state.h"
#include "platform/io_result.h"
#include "support/scratch_dir.h"
#include "support/scripted_events.h"
#include "terminal/headless_terminal.h"

namespace {

// What no run may leave: counts out of range, a term the class does not have, or a file or
// printer step whose failure nobody checked.
bool StateHolds(const TOpenClass& open) {
  if (IOPending()) return false;
  if (!open.ClassOpen) return true;
  const TClassRecord& record = open.ClassRec;
  if (record.TermsPerYear != 3 && record.TermsPerYear != 4) return false;
  if (open.CurrentTerm < 1 || open.CurrentTerm > record.TermsPerYear) return false;
  if (record.NumStudents < 0 || record.NumStudents > MaxStudents) return false;
  for (const TTermRecord& term : record.Terms) {
    if (term.NumAssignments < 0 || term.NumAssignments > MaxAssignments) return false;
  }
  return true;
}

// Every run starts in an empty class folder of its own; it is entered only while the program
// runs, since the fuzzer's own paths are relative to where it was started.
class TClassFolder {
 public:
  TClassFolder() : from_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    static const TScratchDir folder(false);
    if (!folder.Ready || from_ < 0) abort();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path)) {
      std::filesystem::remove_all(entry.path(), ignored);
    }
    if (chdir(folder.Path.c_str()) != 0) abort();
    // Reports go to a file there, never to a spooler.
    setenv("TALLYRA_PRINTER", (folder.Path + "/printer.out").c_str(), 1);
  }
  ~TClassFolder() {
    if (fchdir(from_) != 0) abort();
    close(from_);
  }
  TClassFolder(const TClassFolder&) = delete;
  TClassFolder& operator=(const TClassFolder&) = delete;

 private:
  int from_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TAppFuzzInput input =
      SplitAppFuzzInput(std::string_view(reinterpret_cast<const char*>(data), size));
  const TClassFolder folder;
  if (input.HasClassFile) WriteFile("FUZZ.TY", std::string(input.ClassFile));
  THeadlessTerminal term;
  TEventBytes(input.Events).ScriptAll(term);
  TGradeApp app(term, "");
  app.StartUp();
  app.Run();
  if (!StateHolds(app.OpenClass())) abort();
  return 0;
}
