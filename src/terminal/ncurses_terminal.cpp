#include "terminal/ncurses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "text/code_page.h"
#include "text/descriptor_io.h"
#include "ui/keys.h"

namespace {

// SGR mouse reports (1006) of presses, releases and motion while a button is held (1002), and
// Alt-letters sent as Esc and the letter (1036): xterm's default turns Alt-X into an 8-bit "ø",
// which would leave the Alt hot keys dead. The Alt mode is saved first and given back as it was;
// the mouse modes are switched off on the way out whether or not they were asked for.
constexpr std::string_view MouseModesOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr std::string_view AltModeOn = "\x1b[?1036s\x1b[?1036h";
constexpr std::string_view InputModesOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?1036r";

// The progressive keyboard protocol: the query of its flags, which a terminal without it leaves
// unanswered, and the push and pop of its first flag, under which Esc, Alt and Ctrl keys come as
// sequences that cannot be mistaken for one another.
constexpr std::string_view KeyboardQuery = "\x1b[?u";
constexpr std::string_view KeyboardPush = "\x1b[>1u";
constexpr std::string_view KeyboardPop = "\x1b[<u";

// What a signal handler needs to give the terminal back: it may only write and set the tty mode,
// so the bytes are composed beforehand.
struct TRestore {
  volatile sig_atomic_t Armed = 0;
  // Set before the push goes out: a pop the terminal never needed does no harm, a missing one
  // leaves the shell's Esc and Alt keys sending sequences.
  volatile sig_atomic_t KeyboardPushed = 0;
  termios Mode{};
  char Bytes[512] = {};
  size_t Length = 0;
};
TRestore restore_;
volatile sig_atomic_t resized_ = 0;
volatile sig_atomic_t endingSignal_ = 0;

// The signals that ask the program to end: a hang-up, an interrupt, a quit and a request to
// terminate. Noted only, so that the program ends its own way and keeps the teacher's work.
constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// A crash leaves nothing to trust but the terminal's bytes composed beforehand.
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousEnding_[std::size(EndingSignals)];
struct sigaction previousCrash_[std::size(CrashSignals)];
struct sigaction previousWinch_;

void RestoreAndRaise(int signal) {
  if (restore_.Armed) {
    restore_.Armed = 0;
    // Popped before the alternate screen is left, since the terminal keeps a stack per screen.
    if (restore_.KeyboardPushed) {
      [[maybe_unused]] const ssize_t n =
          write(STDOUT_FILENO, KeyboardPop.data(), KeyboardPop.size());
    }
    [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, restore_.Bytes, restore_.Length);
    tcsetattr(STDIN_FILENO, TCSANOW, &restore_.Mode);
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

void NoteResize(int) {
  resized_ = 1;
}

// The first one counts: a second, such as the hang-up that follows a logout's SIGTERM, must not
// cut short the ending the first began.
void NoteEndingSignal(int signal) {
  if (endingSignal_ == 0) endingSignal_ = signal;
}

// A signal the caller ignores (nohup ignores SIGHUP) stays ignored.
template <size_t N>
void InstallHandlers(const int (&signals)[N], struct sigaction (&previous)[N], void (*handler)(int),
                     int flags) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = handler;
  action.sa_flags = flags;
  for (size_t i = 0; i < N; ++i) {
    sigaction(signals[i], nullptr, &previous[i]);
    if (previous[i].sa_handler != SIG_IGN) sigaction(signals[i], &action, nullptr);
  }
}

template <size_t N>
void RestoreHandlers(const int (&signals)[N], const struct sigaction (&previous)[N]) {
  for (size_t i = 0; i < N; ++i) sigaction(signals[i], &previous[i], nullptr);
}

void AppendBytes(std::string_view bytes) {
  if (restore_.Length + bytes.size() > sizeof restore_.Bytes) return;
  std::memcpy(restore_.Bytes + restore_.Length, bytes.data(), bytes.size());
  restore_.Length += bytes.size();
}

// A capability of the terminal's description, empty when it has none. A padding mark such as
// vt100's "$<2>" asks the writer to pause; written as it stands, it would show as text, so it
// is left out.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  std::string bytes;
  std::string_view rest(value);
  for (size_t pad; (pad = rest.find("$<")) != std::string_view::npos;) {
    const size_t end = rest.find('>', pad);
    if (end == std::string_view::npos) break;
    bytes += rest.substr(0, pad);
    rest.remove_prefix(end + 1);
  }
  return bytes += rest;
}

void AppendCapability(const char* name) {
  AppendBytes(Capability(name));
}

// The cursor addressing of ECMA-48, which the screen encoder speaks.
constexpr std::string_view Ecma48Move = "\x1b[%i%p1%d;%p2%dH";

void WriteAll(std::string_view bytes) {
  std::fflush(stdout);
  WriteFully(STDOUT_FILENO, bytes.data(), bytes.size());
}

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The wide characters need a UTF-8 locale; where the environment names none, the one that C
// libraries always carry stands in.
void ChooseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The key sequences this terminal's description names. Where it names none (or names them only
// for keypad mode), the decoder still knows what xterm, VTE, tmux and the console send.
std::vector<TKeySequence> KnownSequences() {
  struct TCapability {
    const char* Name;
    uint16_t KeyCode;
  };
  static constexpr TCapability Capabilities[] = {
      {"kf1", kbF1},        {"kf2", kbF2},        {"kf3", kbF3},        {"kf4", kbF4},
      {"kf5", kbF5},        {"kf6", kbF6},        {"kf7", kbF7},        {"kf8", kbF8},
      {"kf9", kbF9},        {"kf10", kbF10},      {"kcbt", kbShiftTab}, {"kpp", kbPgUp},
      {"knp", kbPgDn},      {"PRV5", kbCtrlPgUp}, {"NXT5", kbCtrlPgDn}, {"khome", kbHome},
      {"kend", kbEnd},      {"kich1", kbIns},     {"kdch1", kbDel},     {"kcuu1", kbUp},
      {"kcud1", kbDown},    {"kcub1", kbLeft},    {"kcuf1", kbRight},   {"LFT5", kbCtrlLeft},
      {"RIT5", kbCtrlRight}};
  std::vector<TKeySequence> known;
  for (const TCapability& c : Capabilities) {
    const char* value = tigetstr(c.Name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) continue;
    known.push_back({value, c.KeyCode});
  }
  return known;
}

}  // namespace

int TNcursesTerminal::EscDelayFrom(const char* escDelay) {
  if (escDelay == nullptr) return EscDelayMs;
  const std::string_view text(escDelay);
  int ms = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), ms);
  if (text.empty() || failed != std::errc() || end != text.data() + text.size() || ms < 0) {
    return EscDelayMs;
  }
  return ms;
}

bool TNcursesTerminal::Open(std::string& error, bool mouse) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "Tallyra runs in a terminal; its input or output is not one.";
    return false;
  }
  ChooseUtf8Locale();
  tcgetattr(STDIN_FILENO, &restore_.Mode);

  // Installed before ncurses starts, so that it keeps its own hands off these signals. The
  // ending signals let the file steps they come between go on, since only the loop acts on them.
  InstallHandlers(EndingSignals, previousEnding_, NoteEndingSignal, SA_RESTART);
  InstallHandlers(CrashSignals, previousCrash_, RestoreAndRaise, 0);
  struct sigaction resize {};
  sigemptyset(&resize.sa_mask);
  resize.sa_handler = NoteResize;
  sigaction(SIGWINCH, &resize, &previousWinch_);
  handlersInstalled_ = true;

  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    error = "Tallyra does not know this terminal type (TERM).";
    Close();
    return false;
  }
  open_ = true;
  const std::string move = Capability("cup");
  // A terminal that cannot place the cursor at all (TERM=dumb) would run the screen together into
  // a garble: to the program it is as unknown as a type without a description.
  if (move.empty() || move != Ecma48Move) {
    error = move.empty() ? "Tallyra does not know this terminal type (TERM)."
                         : "Tallyra cannot move the cursor of this terminal type (TERM).";
    Close();
    return false;
  }
  raw();
  noecho();
  nonl();
  typeahead(-1);
  curs_set(0);
  termios mode{};
  tcgetattr(STDIN_FILENO, &mode);
  mode.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &mode);
  def_prog_mode();

  const int colours = has_colors() ? tigetnum("colors") : 0;
  depth_ = DepthForColours(colours);
  videoPalette_ = VideoPaletteFor(colours, std::getenv("NO_COLOR"));
  encoder_ = TScreenEncoder(depth_, {Capability("civis"), Capability("cnorm"), Capability("cvvis")},
                            tigetflag("xenl") > 0);
  // ncurses sets the terminal up (the alternate screen, cleared) on its first refresh; from
  // then on the encoder writes every frame.
  wnoutrefresh(stdscr);
  doupdate();
  decoder_ = TKeyDecoder(KnownSequences());
  escDelayMs_ = EscDelayFrom(std::getenv("ESCDELAY"));

  restore_.Length = 0;
  AppendCapability("sgr0");
  AppendCapability("cnorm");
  AppendBytes(InputModesOff);
  AppendCapability("rmcup");
  restore_.Armed = 1;

  if (mouse) WriteAll(MouseModesOn);
  WriteAll(AltModeOn);
  // The answer arrives with the keys and is acted on when it is read; nothing waits for it.
  WriteAll(KeyboardQuery);
  size_ = {COLS, LINES};
  if (size_.x < TScreen::LeastWidth || size_.y < TScreen::LeastHeight) {
    // The xterm window operation that asks for a text area of so many rows and columns; a
    // dimension that is large enough already stays.
    char grow[32];
    std::snprintf(grow, sizeof grow, "\x1b[8;%d;%dt", std::max(size_.y, int{TScreen::LeastHeight}),
                  std::max(size_.x, int{TScreen::LeastWidth}));
    WriteAll(grow);
  }
  return true;
}

TNcursesTerminal::~TNcursesTerminal() {
  Close();
}

void TNcursesTerminal::Close() {
  if (open_) {
    if (restore_.KeyboardPushed) WriteAll(KeyboardPop);
    restore_.KeyboardPushed = 0;
    WriteAll(InputModesOff);
    endwin();
    open_ = false;
  }
  if (screen_ != nullptr) {
    delscreen(screen_);
    screen_ = nullptr;
  }
  restore_.Armed = 0;
  if (!handlersInstalled_) return;
  RestoreHandlers(EndingSignals, previousEnding_);
  RestoreHandlers(CrashSignals, previousCrash_);
  sigaction(SIGWINCH, &previousWinch_, nullptr);
  handlersInstalled_ = false;
}

bool TNcursesTerminal::InputClosed() const {
  return inputClosed_ || endingSignal_ != 0;
}

int TNcursesTerminal::EndingSignal() const {
  return endingSignal_;
}

bool TNcursesTerminal::GetEvent(TEvent& event, int timeoutMs) {
  const int64_t deadline = NowMs() + std::max(timeoutMs, 0);
  for (;;) {
    // Keys typed before the signal would go on answering dialogs that the ending must close.
    if (endingSignal_ != 0) return false;
    if (resized_ && FollowResize()) return false;
    if (TakeEvent(event)) return true;
    RingPendingBell();
    const int64_t now = NowMs();
    if (mouse_.Auto(now, event)) return true;
    if (decoder_.Waiting() && now - lastByteAt_ >= escDelayMs_) {
      decoder_.Timeout();
      continue;
    }
    // While a button is held, a wait lasts until the next auto event instead of coming back
    // empty, since an empty fetch ends the drag or the click in progress. A look that waits for
    // nothing still comes back at once, so that the idle pass runs.
    const int64_t autoDue = mouse_.AutoDueIn(now);
    const int64_t until =
        timeoutMs > 0 && autoDue >= 0 ? std::max(deadline, now + autoDue) : deadline;
    if (inputClosed_ || now >= until) return false;
    int64_t wait = until - now;
    if (autoDue >= 0) wait = std::min(wait, autoDue);
    if (decoder_.Waiting()) wait = std::min(wait, lastByteAt_ + escDelayMs_ - now);
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, static_cast<int>(std::max<int64_t>(wait, 0)));
    if (ready < 0 && errno != EINTR) inputClosed_ = true;
    if (ready > 0) ReadInput();
  }
}

bool TNcursesTerminal::TakeEvent(TEvent& event) {
  for (int refused = decoder_.TakeRefused(); refused > 0; --refused) Beep();
  if (!decoder_.Next(event)) return false;
  if (event.What & evMouse) mouse_.Track(event, NowMs());
  return true;
}

void TNcursesTerminal::ReadInput() {
  uint8_t bytes[256];
  const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
    inputClosed_ = true;
    return;
  }
  for (ssize_t i = 0; i < n; ++i) decoder_.Add(bytes[i]);
  if (n > 0) lastByteAt_ = NowMs();
  if (decoder_.TakeKeyboardProtocolAnswer() && !restore_.KeyboardPushed) {
    restore_.KeyboardPushed = 1;
    WriteAll(KeyboardPush);
  }
}

// The terminal may have kept, moved or dropped any of its cells, so the next frame is written
// whole.
bool TNcursesTerminal::FollowResize() {
  resized_ = 0;
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
  const TPoint size{ws.ws_col, ws.ws_row};
  if (size == size_) return false;
  resizeterm(ws.ws_row, ws.ws_col);
  size_ = {COLS, LINES};
  terminalKnown_ = false;
  return true;
}

int64_t TNcursesTerminal::NowMs() const {
  return ::NowMs();
}

void TNcursesTerminal::Show(const TScreen& screen) {
  if (screen.Size() != onTerminal_.Size()) terminalKnown_ = false;
  std::string bytes;
  // Cells beyond a screen smaller than the terminal hold whatever they held.
  if (!terminalKnown_ && (screen.Width() < size_.x || screen.Height() < size_.y)) {
    bytes += Capability("clear");
  }
  encoder_.Frame(terminalKnown_ ? &onTerminal_ : nullptr, screen, size_, bytes);
  WriteAll(bytes);
  onTerminal_ = screen;
  terminalKnown_ = true;
}

void TNcursesTerminal::Beep() {
  bellPending_ = true;
}

// Rung once the keys read so far are all taken: the refusals of keys that came together, a paste
// refused key by key, ring once instead of costing a bell, and a write, for each byte.
void TNcursesTerminal::RingPendingBell() {
  if (!bellPending_) return;
  bellPending_ = false;
  beep();
}
