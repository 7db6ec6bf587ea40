#include "ui/application.h"

#include <utility>

#include "ui/desktop.h"
#include "ui/keys.h"
#include "ui/menu_bar.h"
#include "ui/status_line.h"

namespace {

// How long one wait for input lasts before the loop idles again.
constexpr int kIdleWaitMs = 50;

}  // namespace

TApplication* TApplication::instance_ = nullptr;

TApplication::TApplication(TTerminal& terminal)
    : TGroup({0, 0, TScreen::kWidth, TScreen::kHeight}), terminal_(terminal) {
  instance_ = this;
  SetVideoMode(terminal.VideoPalette());
  TCommandSet all;
  all.EnableAll();
  SetCommands(all);
  TakeCommandSetChanged();
  SetState(sfSelected | sfFocused | sfActive | sfModal, true);
  deskTop_ = Insert(std::make_unique<TDeskTop>(TRect(0, 1, TScreen::kWidth, TScreen::kHeight - 1)));
}

TApplication::~TApplication() {
  if (instance_ == this) instance_ = nullptr;
}

TMenuBar* TApplication::SetMenuBar(std::unique_ptr<TMenuBar> menuBar) {
  if (menuBar_ != nullptr) Remove(menuBar_);
  menuBar_ = menuBar ? Insert(std::move(menuBar)) : nullptr;
  return menuBar_;
}

TStatusLine* TApplication::SetStatusLine(std::unique_ptr<TStatusLine> statusLine) {
  if (statusLine_ != nullptr) Remove(statusLine_);
  statusLine_ = statusLine ? Insert(std::move(statusLine)) : nullptr;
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
    Update();
    if (!terminal_.GetEvent(event, 0)) {
      Idle();
      Update();
      if (!terminal_.GetEvent(event, kIdleWaitMs)) {
        event = pending_;  // what the idle pass put back, if anything
        pending_.What = evNothing;
      }
    }
    if (event.What == evNothing && terminal_.InputClosed()) EndInnermost();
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
  screen_.Fill({' ', 0x07});
  DrawInto(screen_, screen_.Extent());
  PlaceCaret();
  terminal_.Show(screen_);
}

// The caret belongs to the focused view at the end of the focus chain, and shows only where
// that view is itself visible: inside every owner and under no view in front of it.
void TApplication::PlaceCaret() {
  screen_.Caret = {};
  TView* v = this;
  while (auto* g = dynamic_cast<TGroup*>(v)) {
    if (g->Current() == nullptr) break;
    v = g->Current();
  }
  if (v == this || !v->GetState(sfCursorVis) || !v->GetState(sfFocused)) return;
  const TPoint at = v->MakeGlobal(v->Cursor);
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
