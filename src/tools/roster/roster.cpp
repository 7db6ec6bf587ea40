// tallyra-roster: adds the students of a school's roster to a class file, without the screen.
// It loads, adds, sorts and saves through the program's own loader, roster operations and
// atomic save, so the class it leaves is one the program could have made.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/class_file.h"
#include "platform/class_file_lock.h"
#include "platform/class_file_search.h"
#include "platform/dos_path.h"
#include "platform/io_error_text.h"
#include "text/ascii_case.h"
#include "text/code_page.h"
#include "text/code_page_fold.h"
#include "text/descriptor_io.h"
#include "tools/console/command_line.h"
#include "tools/console/tool_console.h"
#include "tools/roster/roster_file.h"
#include "tools/roster/roster_import.h"

namespace {

constexpr std::string_view ProgramName = "tallyra-roster";

constexpr std::string_view Usage =
    "usage: tallyra-roster import [--dry-run] [--strict] [--new NAME] [--encoding utf-8|cp437] "
    "[--delimiter ,|;|tab] [--column HEADING | --last HEADING --first HEADING] ROSTER.csv "
    "CLASS.TY";

constexpr std::string_view Help =
    "Adds the students of a school's roster, a CSV file, to a Tallyra class file.\n"
    "\n"
    "  import       add each student of ROSTER.csv that CLASS.TY does not have yet, with no\n"
    "               score in any assignment, and sort the roster as Tallyra sorts it; a name\n"
    "               the class has, letter for letter, is the same student\n"
    "\n"
    "  --new NAME   make CLASS.TY first, a new class of that name, when there is no such file\n"
    "  --dry-run    say what would be done, and write nothing\n"
    "  --strict     refuse a name with a letter that the DOS code page lacks, instead of\n"
    "               folding the letter to the code page's nearest: s for ś, L for Ł, ö for ő\n"
    "  --encoding E utf-8, with or without a byte-order mark (the default), or cp437 for a\n"
    "               roster in the DOS code page\n"
    "  --delimiter D\n"
    "               , or ; or tab; without it, the one the first line uses\n"
    "  --column H   the names are in the column headed H; without it, in the first whose\n"
    "               heading reads like a name: Name, Student, Full name, Last, First ...;\n"
    "               else in the columns headed Last Name and First Name, or Surname and\n"
    "               Given name, Family name and First name, Last and First\n"
    "  --last H, --first H\n"
    "               the last and the first names are in the columns headed so, and are\n"
    "               joined as \"Last, First\"\n"
    "\n"
    "The first line of the roster names the columns. A letter that the DOS code page lacks is\n"
    "folded to its nearest, and each name folded is listed. Nothing is written when a name is\n"
    "longer than 20 characters, has a letter that cannot be folded (with --strict, any letter\n"
    "the code page lacks), is on two lines, or would take the class past 40 students; each such\n"
    "line is named. A class tells its students apart by name alone: give one of two students\n"
    "of one name an initial.\n";

// A roster is a few kilobytes; a file of many megabytes is not one, and would only fill memory.
constexpr std::size_t MaxRosterBytes = 16 << 20;

constexpr std::size_t ClassNameCapacity = decltype(TClassRecord::ClassName)::Capacity;

TToolConsole toolConsole_(ProgramName, Usage);

struct TImport {
  std::string RosterFile;
  std::string ClassFile;
  TRosterOptions Options;
  std::optional<std::string> NewClassName;  // in the code page
  std::string GivenClassName;               // as the command line gave it
  bool ClassNameFolded = false;
  bool DryRun = false;
};

std::string Counted(std::size_t count, std::string_view thing) {
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

constexpr std::string_view ClassNameMisfit =
    "the class name has a letter that the DOS code page lacks";

std::string_view WithoutBlanksAround(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// Why a class name from the command line cannot be one; empty when `name` has it in the code
// page, its letters folded.
std::string ClassNameProblem(std::string_view utf8, std::string& name, bool& folded) {
  if (utf8.empty()) return "--new needs a class name";
  const TFoldedText fold = FoldToCodePage(utf8);
  if (fold.Misfit) return std::string(ClassNameMisfit);
  name = fold.Text;
  folded = fold.FirstFolded != 0;
  if (HoldsControlCharacter(name)) return "the class name holds a control character";
  if (name.size() > ClassNameCapacity) {
    return "the class name has " + std::to_string(name.size()) +
           " characters; a class name has at most " + std::to_string(ClassNameCapacity);
  }
  return {};
}

std::optional<char> DelimiterNamed(std::string_view name) {
  if (name == "," || name == ";" || name == "\t") return name[0];
  if (UpperAscii(name) == "TAB") return '\t';
  return std::nullopt;
}

std::optional<TRosterEncoding> EncodingNamed(std::string_view name) {
  const std::string upper = UpperAscii(name);
  if (upper == "UTF-8" || upper == "UTF8") return TRosterEncoding::Utf8;
  if (upper == "CP437") return TRosterEncoding::CodePage;
  return std::nullopt;
}

// The Take of an option whose value is a column's heading.
std::function<std::string(std::optional<std::string_view>)> HeadingOption(std::string_view option,
                                                                          std::string& heading) {
  return [option, &heading](std::optional<std::string_view> value) {
    if (!value || value->empty()) return std::string(option) + " needs a heading";
    heading = *value;
    return std::string();
  };
}

// The import a command line asks for, or the exit status of a line that is answered at once:
// help, the version, or a usage error.
std::variant<TImport, int> ParseImport(int argc, char** argv) {
  TImport import;
  TRosterOptions& roster = import.Options;
  const TCommandOption options[] = {
      Switch("--dry-run", import.DryRun),
      Switch("--strict", roster.Strict),
      {"--new", true,
       [&](std::optional<std::string_view> value) {
         if (!value) return std::string("--new needs a class name");
         const std::string_view given = WithoutBlanksAround(*value);
         std::string name;
         std::string problem = ClassNameProblem(given, name, import.ClassNameFolded);
         if (problem.empty()) {
           import.NewClassName = name;
           import.GivenClassName = Utf8WithControlPictures(given);
         }
         return problem;
       }},
      {"--encoding", true,
       [&](std::optional<std::string_view> value) {
         const std::optional<TRosterEncoding> encoding =
             value ? EncodingNamed(*value) : std::nullopt;
         if (!encoding) return std::string("--encoding is utf-8 or cp437");
         roster.Encoding = *encoding;
         return std::string();
       }},
      {"--delimiter", true,
       [&](std::optional<std::string_view> value) {
         roster.Delimiter = value ? DelimiterNamed(*value) : std::nullopt;
         return std::string(roster.Delimiter ? "" : "--delimiter is , or ; or tab");
       }},
      {"--column", true, HeadingOption("--column", roster.Column)},
      {"--last", true, HeadingOption("--last", roster.LastColumn)},
      {"--first", true, HeadingOption("--first", roster.FirstColumn)},
  };
  const std::variant<std::vector<std::string_view>, int> line = ReadCommandLine(
      argc, argv, options, {3, "one roster and one class file only, not "}, toolConsole_, Help);
  if (const int* status = std::get_if<int>(&line)) return *status;
  const std::vector<std::string_view>& words = std::get<std::vector<std::string_view>>(line);
  if (words.empty()) return toolConsole_.UsageError("no command named");
  if (words[0] != "import")
    return toolConsole_.UsageError("unknown command " + std::string(words[0]));
  if (words.size() == 1) return toolConsole_.UsageError("no roster named");
  if (words.size() == 2) return toolConsole_.UsageError("no class file named");
  // An empty name would be taken for the current folder.
  if (words[1].empty()) return toolConsole_.UsageError("the roster's name is empty");
  // Only a name that ends in .TY is saved as it was given, so that a second run finds the class
  // the first one made.
  if (!HasClassExtension(words[2])) {
    return toolConsole_.UsageError("the class file's name must end in .TY");
  }
  if (roster.LastColumn.empty() != roster.FirstColumn.empty()) {
    return toolConsole_.UsageError("--last and --first go together");
  }
  if (!roster.Column.empty() && !roster.LastColumn.empty()) {
    return toolConsole_.UsageError("--column, or --last and --first, not both");
  }
  if (roster.Strict && import.ClassNameFolded) return toolConsole_.UsageError(ClassNameMisfit);
  import.RosterFile = words[1];
  import.ClassFile = words[2];
  return import;
}

// Reads the whole file into `bytes`; why it cannot be read, in errno's words, or empty.
std::string ReadRosterFile(const std::string& path, std::string& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  char chunk[65536];
  std::size_t got = 0;
  do {
    errno = 0;
    got = ReadFully(fd, chunk, sizeof chunk);
    bytes.append(chunk, got);
  } while (got == sizeof chunk && bytes.size() <= MaxRosterBytes);
  const int err = errno;
  close(fd);
  if (err != 0) return std::strerror(err);
  if (bytes.size() > MaxRosterBytes) return "more than 16 MiB, which no class roster is";
  return {};
}

// A class as the program's Make class begins it, named; the save gives it its file.
void MakeClass(const TImport& import, TOpenClass& open) {
  ResetClassRecord(open.ClassRec);
  open.ClassRec.ClassName = *import.NewClassName;
  open.CurrentTerm = 1;
  open.ClassFileName = import.ClassFile;
  open.ClassOpen = true;
  open.ClassChanged = true;
}

// The lines of the roster, in their order, each with what `said` says of it.
void ListLines(const TRosterImport& plan,
               const std::function<std::string(const TRosterLine& name, bool added)>& said) {
  std::vector<std::pair<int, std::string>> lines;
  for (const TRosterLine& name : plan.Added) lines.emplace_back(name.Line, said(name, true));
  for (const TRosterLine& name : plan.Present) lines.emplace_back(name.Line, said(name, false));
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [line, text] : lines) {
    if (!text.empty()) toolConsole_.Out() << "line " << line << ": " << text << '\n';
  }
}

// A class made with a name folded says so first.
void ListClassNameFold(const TImport& import, bool made) {
  if (!made || !import.ClassNameFolded) return;
  toolConsole_.Out() << "the class name " << Quoted(import.GivenClassName) << " folded to "
                     << ShownName(*import.NewClassName) << '\n';
}

void ListPlan(const TImport& import, const TRosterImport& plan, bool made) {
  ListClassNameFold(import, made);
  ListLines(plan, [](const TRosterLine& name, bool added) {
    const std::string folded = name.Folded ? ", folded from " + ShownName(name) : "";
    return added ? "would add " + ShownName(name.Text) + folded
                 : ShownName(name.Text) + " is in the class already" + folded;
  });
}

// Every name that went into the class, or matched one of it, only once folded.
void ListFolds(const TImport& import, const TRosterImport& plan, bool made) {
  ListClassNameFold(import, made);
  ListLines(plan, [](const TRosterLine& name, bool) {
    return name.Folded ? ShownName(name) + " folded to " + ShownName(name.Text) : "";
  });
}

std::string Summary(const TImport& import, const TClassRecord& record, const TRosterImport& plan,
                    bool made) {
  const std::string already =
      plan.Present.empty() ? ""
                           : ", " + std::to_string(plan.Present.size()) + " in the class already";
  const std::string students = Counted(plan.Added.size(), "student");
  // A dry run has added nothing, so the class has its new students only in the plan.
  const std::size_t total = record.NumStudents + (import.DryRun ? plan.Added.size() : 0);
  const std::string has =
      (import.DryRun ? "; the class would have " : "; the class has ") + Counted(total, "student");
  if (made) {
    return (import.DryRun ? "would make the class " : "made the class ") +
           ShownName(record.ClassName.View()) + " with " + students + already;
  }
  if (plan.Added.empty()) return "every student of the roster is in the class already";
  return (import.DryRun ? "would add " : "added ") + students + already + has;
}

int RunImport(const TImport& import) {
  std::string bytes;
  const std::string unreadable = ReadRosterFile(import.RosterFile, bytes);
  if (!unreadable.empty()) {
    toolConsole_.Error(import.RosterFile, unreadable);
    return ExitFailure;
  }
  TConsoleHost host(toolConsole_);
  host.AboutFile(import.ClassFile);
  // The class is held from its load to its save, so that no save of another program comes
  // between them and is lost.
  const TClassFileLock lock(import.ClassFile, ClassFileLockPatience);
  if (!lock.Held()) {
    toolConsole_.Error({}, IOFailureToolLine(lock.Failure(), import.ClassFile));
    return ExitFailure;
  }
  const bool made = !PathExists(import.ClassFile);
  TOpenClass open;
  if (!made) {
    open.ClassFileName = import.ClassFile;
    if (!LoadClass(host, open).Done()) return ExitFailure;
  } else if (import.NewClassName) {
    MakeClass(import, open);
  } else {
    toolConsole_.Error(import.ClassFile,
                       "there is no such class file; --new \"Class name\" makes it");
    return ExitFailure;
  }

  const TRoster roster = ReadRoster(bytes, import.Options);
  const TRosterImport plan = PlanRosterImport(open.ClassRec, roster.Names);
  std::vector<TRosterLine> problems = roster.Problems;
  problems.insert(problems.end(), plan.Problems.begin(), plan.Problems.end());
  if (!problems.empty()) {
    std::stable_sort(problems.begin(), problems.end(),
                     [](const TRosterLine& a, const TRosterLine& b) { return a.Line < b.Line; });
    // Past the first few, a list of faults says no more than their count does.
    constexpr std::size_t MostListed = 20;
    for (std::size_t p = 0; p < problems.size() && p < MostListed; ++p) {
      toolConsole_.Error(import.RosterFile,
                         "line " + std::to_string(problems[p].Line) + ": " + problems[p].Text);
    }
    if (problems.size() > MostListed) {
      toolConsole_.Error(import.RosterFile,
                         std::to_string(problems.size() - MostListed) + " more faults, not listed");
    }
    toolConsole_.Error(import.ClassFile,
                       "nothing imported; " + std::string(made ? "no class file made"
                                                               : "the class file is as it was"));
    return ExitFailure;
  }

  if (import.DryRun) {
    ListPlan(import, plan, made);
    toolConsole_.Out() << import.ClassFile << ": " << Summary(import, open.ClassRec, plan, made)
                       << "; nothing written\n";
    return toolConsole_.Flush() ? EXIT_SUCCESS : ExitFailure;
  }
  // A roster that adds nobody leaves the file untouched, down to its time of change.
  const bool writes = made || !plan.Added.empty();
  if (writes) {
    AddStudents(open.ClassRec, plan);
    open.ClassChanged = true;
    if (!SaveClass(host, open).Done()) return ExitFailure;
  }
  ListFolds(import, plan, made);
  toolConsole_.Out() << import.ClassFile << ": " << Summary(import, open.ClassRec, plan, made)
                     << (writes ? "\n" : "; nothing written\n");
  return toolConsole_.Flush() ? EXIT_SUCCESS : ExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  const std::variant<TImport, int> parsed = ParseImport(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  return RunImport(std::get<TImport>(parsed));
}
