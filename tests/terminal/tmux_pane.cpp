/*
 * Runs a program in a detached tmux session of a fixed size and lets a test type into it and read
 * what it shows. The constructor builds a temporary folder, writes a shell script there and starts
 * the session on it; a failure on the way is left in problem_ rather than thrown. Every later
 * action is a separate tmux command sent through Tmux() to the server behind this folder's socket,
 * so the folder must last as long as the pane. The waiting methods poll until a condition holds or
 * SettleLimit passes, and the destructor stops the server before it deletes the folder.
 */
#include "tmux_pane.h"

#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/shell_command.h"

namespace {

// A pane that has not settled by then shows a fault, not a slow machine.
constexpr auto SettleLimit = std::chrono::seconds(10);
// Also the gap between the two equal captures that WaitUntil asks for, so a shorter value makes a
// half-drawn screen more likely to pass as settled.
constexpr auto PollEvery = std::chrono::milliseconds(50);
constexpr auto LookOftenEvery = std::chrono::milliseconds(10);

// SGR parameters into the cell style; the rest of a sequence is skipped.
void ApplySgr(const std::vector<int>& p, TPaneCell& style) {
  for (size_t i = 0; i < p.size(); ++i) {
    const int v = p[i];
    if (v == 0) {
      style = TPaneCell{};
    } else if (v == 1) {
      style.Bold = true;
    } else if (v == 22) {
      style.Bold = false;
    } else if (v == 4) {
      style.Underline = true;
    } else if (v == 24) {
      style.Underline = false;
    } else if (v == 7) {
      style.Reverse = true;
    } else if (v == 27) {
      style.Reverse = false;
    } else if (v == 4) {
      style.Underline = true;
    } else if (v == 24) {
      style.Underline = false;
    } else if (v >= 30 && v <= 37) {
      // Colours are kept as palette numbers: 30 to 37 give 0 to 7 and the bright 90 to 97 give 8
      // to 15, so 94 becomes 12. The value -1 is the terminal's default colour.
      style.Foreground = v - 30;
    } else if (v >= 90 && v <= 97) {
      style.Foreground = v - 90 + 8;
    } else if (v == 39) {
      style.Foreground = -1;
    } else if (v >= 40 && v <= 47) {
      style.Background = v - 40;
    } else if (v >= 100 && v <= 107) {
      style.Background = v - 100 + 8;
    } else if (v == 49) {
      style.Background = -1;
    } else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      (v == 38 ? style.Foreground : style.Background) = p[i + 2];
      // The sequence 38;5;n takes three parameters. Without this skip, the 5 and n would be read
      // as styles of their own, and 38;5;1 would also turn on bold.
      i += 2;
    }
  }
}

}  // namespace

TTmuxPane::TTmuxPane(int width, int height, const std::string& program,
                     const std::string& arguments, const std::string& environment,
                     const std::function<void(const std::string& folder)>& prepare) {
  int status = 0;
  ShellOutput("command -v tmux >/dev/null 2>&1", &status);
  // Returning here leaves folder_ empty, which tells the destructor that there is no server or
  // folder to clear away.
  if (status != 0) {
    problem_ = "tmux is missing: the terminal tests need it (scripts/bootstrap.sh installs it)";
    return;
  }
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
  char folder[] = "/tmp/tallyra-tmux-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    problem_ = "no temporary folder for the pane";
    return;
  }
  // The server's socket, the script and the program's pid stay out of the program's folder.
  folder_ = folder;
  const std::string classes = folder_ + "/classes";
  std::error_code failed;
  if (!std::filesystem::create_directory(classes, failed)) {
    problem_ = "no folder for the program in " + folder_;
    return;
  }
  // A home of the pane's own, unless the test gives one: work a program that is cut short keeps
  // when its class folder is gone must not land in the home of whoever runs the tests.
  const std::string home = folder_ + "/home";
  std::filesystem::create_directory(home, failed);
  // Runs before the session starts, so the program finds its files in place from its first moment.
  if (prepare) prepare(classes);
  const std::string script = folder_ + "/run.sh";
  // The inner sh writes its own pid and then execs, so that pid stays the program's through env as
  // well. The environment comes after HOME, so a test's own HOME wins, and the arguments go in
  // unquoted for the shell to split. Comparing stty -g before and after shows whether the terminal
  // modes were put back. The closing sleep keeps the pane open so that the last line can still be
  // read.
  std::ofstream(script) << "before=$(stty -g)\n"
                        << "sh -c 'echo $$ >" << ShellQuoted(folder_ + "/pid")
                        << "; exec \"$@\"' tallyra env HOME=" << ShellQuoted(home) << " "
                        << environment << " " << ShellQuoted(program) << " " << arguments << "\n"
                        << "status=$?\n"
                        << "if [ \"$before\" = \"$(stty -g)\" ]; then tty=restored; "
                        << "else tty=changed; fi\n"
                        << "echo \"tallyra ended: status $status, tty $tty\"\n"
                        << "exec sleep 60\n";
  Tmux("new-session -d -x " + std::to_string(width) + " -y " + std::to_string(height) + " -c " +
           ShellQuoted(classes) + " " + ShellQuoted("sh " + script),
       &status);
  if (status != 0) problem_ = "the tmux server did not start";
}

TTmuxPane::~TTmuxPane() {
  if (!folder_.empty()) {
    Tmux("kill-server");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

std::string TTmuxPane::Tmux(const std::string& arguments, int* status) const {
  // The private socket keeps these commands away from any tmux the user is running, and /dev/null
  // as configuration keeps personal settings out. The UTF-8 locale does not depend on that of the
  // test run.
  return ShellOutput("LC_ALL=C.UTF-8 tmux -S " + ShellQuoted(folder_ + "/socket") +
                         " -f /dev/null " + arguments + " 2>&1",
                     status);
}

void TTmuxPane::SendKeys(const std::string& keys) {
  // Left unquoted so that the shell splits it: "Tab Down Enter" is three keys.
  Tmux("send-keys " + keys);
}

void TTmuxPane::SendBytes(const std::string& bytes) {
  // With -l tmux types the text as it is, so the word Enter arrives as five letters and not as a
  // key.
  Tmux("send-keys -l " + ShellQuoted(bytes));
}

void TTmuxPane::Resize(int width, int height) {
  Tmux("resize-window -x " + std::to_string(width) + " -y " + std::to_string(height));
}

int TTmuxPane::ProgramPid() const {
  int pid = 0;
  std::ifstream(folder_ + "/pid") >> pid;
  return pid;
}

void TTmuxPane::Signal(int signal) {
  // Without a recorded pid ProgramPid() gives 0, and kill with 0 would signal the test's own
  // process group.
  if (const int pid = ProgramPid(); pid > 0) kill(pid, signal);
}

void TTmuxPane::Close() {
  Tmux("kill-pane");
}

// An ended program whose parent went with the pane may wait as a zombie for a parent that never
// collects it; it has ended all the same.
bool TTmuxPane::WaitUntilProgramEnds() {
  const int pid = ProgramPid();
  if (pid <= 0) return false;
  const auto limit = std::chrono::steady_clock::now() + SettleLimit;
  for (;;) {
    std::string stat;
    std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/stat"), stat);
    // The program name stands in parentheses and may itself hold spaces or a closing one, so the
    // state letter is looked for after the last. An empty line means the process is already gone.
    const size_t name = stat.rfind(')');
    if (stat.empty() || (name != std::string::npos && stat.compare(name, 3, ") Z") == 0)) {
      return true;
    }
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(PollEvery);
  }
}

std::string TTmuxPane::Text() {
  return Tmux("capture-pane -p");
}

bool TTmuxPane::WaitFor(std::string_view text, std::string& pane) {
  return WaitUntil([text](const std::string& p) { return p.find(text) != std::string::npos; },
                   pane);
}

bool TTmuxPane::WaitUntil(const std::function<bool(const std::string&)>& settled,
                          std::string& pane) {
  const auto limit = std::chrono::steady_clock::now() + SettleLimit;
  std::string previous;
  for (;;) {
    pane = Text();
    // The text must match and the screen must equal the capture before it, so a match in the
    // middle of a redraw is not enough. On a timeout, pane still holds the last capture for the
    // failure message.
    if (settled(pane) && pane == previous) return true;
    if (std::chrono::steady_clock::now() > limit) return false;
    previous = pane;
    std::this_thread::sleep_for(PollEvery);
  }
}

bool TTmuxPane::WaitUntilShown(const std::function<bool(const std::string&)>& shown,
                               std::string& pane) {
  const auto limit = std::chrono::steady_clock::now() + SettleLimit;
  for (;;) {
    pane = Text();
    // Accepts the first match without waiting for a still screen, which suits a state that soon
    // passes.
    if (shown(pane)) return true;
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(LookOftenEvery);
  }
}

std::string TTmuxPane::Format(const std::string& format) {
  // The line end that tmux prints has to go, or the comparison in WaitForFormat would never hold.
  std::string value = Tmux("display-message -p " + ShellQuoted(format));
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

bool TTmuxPane::WaitForFormat(const std::string& format, const std::string& value) {
  const auto limit = std::chrono::steady_clock::now() + SettleLimit;
  while (Format(format) != value) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(PollEvery);
  }
  return true;
}

std::vector<std::vector<TPaneCell>> TTmuxPane::Cells() {
  const std::string text = Tmux("capture-pane -p -e");
  std::vector<std::vector<TPaneCell>> rows(1);
  // Carried across characters and rows, since a sequence holds until a later one changes it.
  TPaneCell style;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      rows.emplace_back();
      ++i;
    } else if (byte == 0x1B && i + 1 < text.size() && text[i + 1] == '[') {
      size_t end = i + 2;
      // Starts with one zero so that a bare ESC[m reads as a reset; 1;31 becomes 1 and 31.
      std::vector<int> params(1, 0);
      while (end < text.size() &&
             (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == ';')) {
        if (text[end] == ';') {
          params.push_back(0);
        } else {
          params.back() = params.back() * 10 + (text[end] - '0');
        }
        ++end;
      }
      if (end < text.size() && text[end] == 'm') ApplySgr(params, style);
      // Steps past the final letter, whether or not the sequence was a style.
      i = end + 1;
    } else {
      const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      // The first byte keeps its low 5, 4 or 3 bits for lengths 2, 3 and 4, and each following
      // byte adds 6. For E2 94 82 that gives 2, then 0x94, then 0x2502.
      char32_t ch = length == 1 ? byte : byte & (0x3F >> (length - 1));
      for (int k = 1; k < length && i + k < text.size(); ++k) {
        ch = (ch << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      }
      TPaneCell cell = style;
      cell.Ch = ch;
      rows.back().push_back(cell);
      i += length;
    }
  }
  return rows;
}
