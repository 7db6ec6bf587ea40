// The built program in a pane of a private tmux server, for the tests of the real terminal: keys
// go in through send-keys and the screen comes back through capture-pane. The server is killed
// when the pane is destroyed, whatever the test did.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A character on the pane with the colours it is drawn in (ANSI numbers 0..15, -1 for the
// terminal's own) and whether it is bold, reversed or underlined.
struct TPaneCell {
  char32_t Ch = U' ';
  int Foreground = -1;
  int Background = -1;
  bool Bold = false;
  bool Reverse = false;
  bool Underline = false;
};

class TTmuxPane {
 public:
  // Starts `program` with `arguments` in a folder of its own, in a pane of width x height, with
  // the variables of `environment` (TERM among them). `prepare`, when given, fills the folder
  // first. When the program ends, the pane says how, and whether the tty modes came back.
  TTmuxPane(int width, int height, const std::string& program, const std::string& arguments,
            const std::string& environment,
            const std::function<void(const std::string& folder)>& prepare = nullptr);
  ~TTmuxPane();
  TTmuxPane(const TTmuxPane&) = delete;
  TTmuxPane& operator=(const TTmuxPane&) = delete;

  // Empty when the pane runs; else what went wrong (tmux missing, a server that did not start).
  const std::string& Problem() const { return problem_; }
  // The folder the program runs in.
  std::string Folder() const { return folder_ + "/classes"; }

  // Keys in tmux's names ("F10", "M-c", "Down", "Enter").
  void SendKeys(const std::string& keys);
  // Bytes as the terminal would send them: typed text, or the reports of a mouse.
  void SendBytes(const std::string& bytes);
  void Resize(int width, int height);
  // Sends a signal to the program.
  void Signal(int signal);
  // Closes the pane, as closing a terminal window does: the program's terminal goes away.
  void Close();
  // Waits, boundedly, until the program has ended; false when it still runs.
  bool WaitUntilProgramEnds();

  std::string Text();
  // Waits, boundedly, until the pane text satisfies `settled` and two reads in a row agree; the
  // pane text is left in `pane` either way.
  bool WaitUntil(const std::function<bool(const std::string&)>& settled, std::string& pane);
  bool WaitFor(std::string_view text, std::string& pane);
  // The pane with colours, row by row.
  std::vector<std::vector<TPaneCell>> Cells();
  // A tmux format evaluated for the pane (e.g. "#{alternate_on}").
  std::string Format(const std::string& format);
  // Waits, boundedly, until the format gives `value`.
  bool WaitForFormat(const std::string& format, const std::string& value);

 private:
  std::string Tmux(const std::string& arguments, int* status = nullptr) const;
  int ProgramPid() const;

  std::string folder_;  // holds the server's socket; the program runs in its classes/
  std::string problem_;
};
