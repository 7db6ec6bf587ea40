#include "ui/application.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "ui/desktop.h"
#include "ui/draw_buffer.h"
#include "ui/keys.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace {

// How long one wait for input lasts before the loop idles again.
constexpr int IdleWaitMs = 50;

// The size the views are laid out at on a terminal of `size`: its own, but no smaller than the
// views need and no wider than a row of a draw buffer.
TPoint LayoutFor(TPoint size) {
  return {std::clamp(size.x, TScreen::LeastWidth, TDrawBuffer::MaxWidth),
          std::max(size.y, TScreen::LeastHeight)};
}

// What the terminal sends as input, as against the events the program makes for itself. A
// release still goes through while the notice shows: it ends a click begun before.
bool IsInput(const TEvent& event) {
  return (event.What & (evKeyDown | evMouseDown | evMouseMove | evMouseAuto)) != 0;
}

uint16_t FunctionKey(char digit) {
  return digit == '0' ? kbF10 : static_cast<uint16_t>(kbF1 + ((digit - '1') << 8));
}

}  // namespace

TApplication* TApplication::instance_ = nullptr;

TApplication::TApplication(TTerminal& terminal)
    : TGroup({{0, 0}, LayoutFor(terminal.Size())}),
      terminal_(terminal),
      screen_(Size),
      terminalSize_(terminal.Size()) {
  instance_ = this;
  SetVideoMode(terminal.VideoPalette());
  TCommandSet all;
  all.EnableAll();
  SetCommands(all);
  TakeCommandSetChanged();
  SetState(sfSelected | sfFocused | sfActive | sfModal, true);
  deskTop_ = Insert(std::make_unique<TDeskTop>(TRect(0, 1, Size.x, Size.y - 1)));
  deskTop_->GrowMode = gmFill;
}

TApplication::~TApplication() {
  if (instance_ == this) instance_ = nullptr;
}

TMenuBar* TApplication::SetMenuBar(std::unique_ptr<TMenuBar> menuBar) {
  if (menuBar_ != nullptr) Remove(menuBar_);
  menuBar_ = menuBar ? Insert(std::move(menuBar)) : nullptr;
  if (menuBar_ != nullptr) {
    const TRect rows = menuBar_->GetBounds();
    menuBar_->ChangeBounds(TRect(0, rows.a.y, Size.x, rows.b.y));
    menuBar_->GrowMode = gmRightEdge;
  }
  return menuBar_;
}

TStatusLine* TApplication::SetStatusLine(std::unique_ptr<TStatusLine> statusLine) {
  if (statusLine_ != nullptr) Remove(statusLine_);
  statusLine_ = statusLine ? Insert(std::move(statusLine)) : nullptr;
  if (statusLine_ != nullptr) {
    statusLine_->ChangeBounds(TRect(0, Size.y - statusLine_->Size.y, Size.x, Size.y));
    statusLine_->GrowMode = gmTopEdge | gmRightEdge | gmBottomEdge;
  }
  return statusLine_;
}

void TApplication::Run() {
  Execute();
}

void TApplication::GetEvent(TEvent& event) {
  if (pending_.What != evNothing) {
    event = pending_;
    pending_.What = evNothing;
  } else {
    FetchInput(event);
  }
  if (statusLine_ == nullptr) return;
  bool toStatusLine = (event.What & evKeyDown) != 0;
  if (event.What == evMouseDown) {
    for (auto it = Subviews().rbegin(); it != Subviews().rend(); ++it) {
      if ((*it)->GetState(sfVisible) && (*it)->MouseInView(event.Mouse.Where)) {
        toStatusLine = *it == statusLine_;
        break;
      }
    }
  }
  if (toStatusLine) statusLine_->HandleEvent(event);
}

// Nothing of the program is on view while the terminal is too small, so what the terminal sends
// then is dropped, and the notice says so.
void TApplication::FetchInput(TEvent& event) {
  for (;;) {
    Update();
    if (!Fetch(event, 0)) {
      Idle();
      Update();
      if (!Fetch(event, IdleWaitMs)) {
        event = pending_;  // what the idle pass put back, if anything
        pending_.What = evNothing;
      }
    }
    if (event.What == evNothing && terminal_.InputClosed()) EndInnermost();
    if (!TooSmall() || !IsInput(event)) break;
    if (!refused_) {
      refused_ = true;
      DrawView();
    }
  }
  // Only a view that takes folded letters gets a letter the code page lacks as its nearest;
  // anywhere else it is refused with a beep, as a character without a nearest letter is.
  if (event.What == evKeyDown && event.KeyDown.Folded &&
      (FocusedView()->Options & ofFoldedLetters) == 0) {
    Beep();
    event.What = evNothing;
  }
  StandInFunctionKey(event);
}

// A change of size is laid out and shown before anything else happens.
bool TApplication::Fetch(TEvent& event, int timeoutMs) {
  for (;;) {
    const bool got = terminal_.GetEvent(event, timeoutMs);
    if (!FollowTerminalSize()) return got;
    Update();
    if (got) return true;
  }
}

// Below the least size the views keep their layout, so that the screen comes back exactly as it
// was when the terminal grows again.
bool TApplication::FollowTerminalSize() {
  const TPoint size = terminal_.Size();
  if (size == terminalSize_) return false;
  terminalSize_ = size;
  if (!TooSmall()) {
    refused_ = false;
    const TPoint layout = LayoutFor(size);
    if (layout != Size) {
      ChangeBounds(TRect({0, 0}, layout));
      screen_.Resize(layout);
    }
  }
  DrawView();
  return true;
}

bool TApplication::TooSmall() const {
  return terminalSize_.x < TScreen::LeastWidth || terminalSize_.y < TScreen::LeastHeight;
}

std::string TApplication::ProgramName() const {
  return "This program";
}

void TApplication::ComposeNotice() {
  notice_.Resize(terminalSize_);
  char size[48];
  std::snprintf(size, sizeof size, "This one is %d x %d.", terminalSize_.x, terminalSize_.y);
  const std::string lines[] = {ProgramName() + " needs a terminal of 80 x 25 characters.", size,
                               refused_ ? "Keys and clicks do nothing until it is larger." : ""};
  const int top = std::max(0, notice_.Height() / 2 - 1);
  for (int i = 0; i < 3 && top + i < notice_.Height(); ++i) {
    const int width = std::min(static_cast<int>(lines[i].size()), notice_.Width());
    const int left = (notice_.Width() - width) / 2;
    for (int k = 0; k < width; ++k) {
      notice_.At(left + k, top + i).Ch = static_cast<uint8_t>(lines[i][static_cast<size_t>(k)]);
    }
  }
}

// Alt with a digit that no view takes as its hot key is the F-key of the digit; a digit soon
// after an Esc of the main loop is first taken for Alt with the digit, as a terminal sends it.
void TApplication::StandInFunctionKey(TEvent& event) {
  if (event.What != evKeyDown) {
    if (event.What == evMouseDown) escAt_ = -1;
    return;
  }
  const int64_t now = terminal_.NowMs();
  const bool mainLoop = TopView() == this;
  const int64_t escAt = std::exchange(escAt_, -1);
  uint16_t key = event.KeyDown.KeyCode;
  if (key == kbEsc) {
    if (mainLoop) escAt_ = now;
    return;
  }
  const char typed = static_cast<char>(event.KeyDown.CharCode());
  if (typed >= '0' && typed <= '9' && mainLoop && escAt >= 0 && now - escAt <= EscDigitMs) {
    key = GetAltCode(typed);
  }
  const char digit = GetAltChar(key);
  if (digit < '0' || digit > '9') return;
  if (Message(TopView(), evBroadcast, cmTakesHotKey, &key) != nullptr) {
    event.KeyDown = {key, kbAltShift};
  } else {
    event.KeyDown = {FunctionKey(digit), 0};
  }
}

// With no input left, each fetch ends the innermost modal loop, so every run returns.
void TApplication::EndInnermost() {
  TView* top = TopView();
  if (top == nullptr || top == this) {
    EndModal(cmQuit);
  } else {
    top->EndModal(cmCancel);
  }
}

void TApplication::PutEvent(const TEvent& event) {
  pending_ = event;
}

void TApplication::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown) {
    const char c = GetAltChar(event.KeyDown.KeyCode);
    if (c >= '1' && c <= '9') {
      int number = c - '0';
      if (Message(deskTop_, evBroadcast, cmSelectWindowNum, &number) != nullptr) {
        ClearEvent(event);
      }
    }
  }
  TGroup::HandleEvent(event);
  if (event.What == evCommand && event.Message.Command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

void TApplication::Idle() {
  if (statusLine_ != nullptr) statusLine_->Update();
  if (TakeCommandSetChanged()) Message(this, evBroadcast, cmCommandSetChanged, nullptr);
}

TPalette TApplication::GetPalette() const {
  return StandardAppPalette(AppPalette);
}

void TApplication::DrawView() {
  dirty_ = true;
}

void TApplication::Beep() {
  terminal_.Beep();
}

void TApplication::Update() {
  if (!dirty_) return;
  dirty_ = false;
  if (TooSmall()) {
    ComposeNotice();
    terminal_.Show(notice_);
    return;
  }
  screen_.Fill({' ', 0x07});
  screen_.GreyShades = AppPalette != apColor;
  DrawInto(screen_, screen_.Extent());
  PlaceCaret();
  terminal_.Show(screen_);
}

// The caret stands where the focused view at the end of the focus chain puts it, on its focused
// item, so that screen readers and magnifiers follow the focus. It shows only where that view
// asks for it and is itself visible: inside every owner and under no view in front of it.
void TApplication::PlaceCaret() {
  TView* v = this;
  while (auto* g = dynamic_cast<TGroup*>(v)) {
    if (g->Current() == nullptr) break;
    v = g->Current();
  }
  const TPoint at = v->MakeGlobal(v->Cursor);
  screen_.Caret = {
      {std::clamp(at.x, 0, screen_.Width() - 1), std::clamp(at.y, 0, screen_.Height() - 1)},
      false,
      false};
  if (v == this || !v->GetState(sfCursorVis) || !v->GetState(sfFocused)) return;
  for (TView* p = v; p->Owner() != nullptr; p = p->Owner()) {
    if (!p->GetState(sfVisible) || !p->MouseInView(at)) return;
    const auto& siblings = p->Owner()->Subviews();
    bool behind = false;
    for (TView* s : siblings) {
      if (behind && s->GetState(sfVisible) && s->MouseInView(at)) return;
      behind = behind || s == p;
    }
  }
  screen_.Caret = {at, true, v->GetState(sfCursorIns)};
}
