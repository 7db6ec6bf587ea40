/*
 * Gives a view its coordinates, colours, drawing, focus and event tracking, largely by going up
 * the chain of owners. DrawView passes a request for redrawing upwards; DrawInto later sets the
 * screen and clip, runs Draw, and the write calls put their cells through them. Input is pulled
 * the same way, with GetEvent asking the owner and MouseEvent looping on it. The modal view and
 * the enabled commands are static, and a change to the commands only raises a flag that
 * TakeCommandSetChanged reads and clears.
 */
#include "ui/view.h"

#include <algorithm>

#include "ui/group.h"
#include "ui/screen.h"

TView* TView::modalTop_ = nullptr;
TCommandSet TView::curCommandSet_ = [] {
  TCommandSet all;
  all.EnableAll();
  return all;
}();
bool TView::commandSetChanged_ = false;

TView::TView(const TRect& bounds) : Origin(bounds.a), Size(bounds.b - bounds.a) {}

TView::~TView() {
  if (owner_ != nullptr) owner_->Forget(this);
  // TopView would otherwise go on handing out a pointer to a destroyed view.
  if (modalTop_ == this) modalTop_ = nullptr;
}

TRect TView::GetBounds() const {
  return {Origin, Origin + Size};
}

TRect TView::GetExtent() const {
  return {{0, 0}, Size};
}

void TView::ChangeBounds(const TRect& bounds) {
  Origin = bounds.a;
  Size = bounds.b - bounds.a;
  DrawView();
}

TPoint TView::MakeGlobal(TPoint local) const {
  // Adds each Origin up to the root: in a view at (2, 1) whose owner is at (10, 5) under a root at
  // (0, 0), the local point (0, 0) becomes (12, 6).
  for (const TView* v = this; v != nullptr; v = v->owner_) local = local + v->Origin;
  return local;
}

TPoint TView::MakeLocal(TPoint global) const {
  return global - MakeGlobal({0, 0});
}

bool TView::MouseInView(TPoint global) const {
  return GetExtent().Contains(MakeLocal(global));
}

void TView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<uint8_t>(GetColor(1)), Size.x);
  WriteLine(0, 0, Size.x, Size.y, b);
}

void TView::DrawView() {
  if (owner_ != nullptr) owner_->DrawView();
}

TPalette TView::GetPalette() const {
  return {};
}

uint16_t TView::GetColor(uint16_t color) const {
  const uint8_t high = color >> 8;
  const uint16_t low = MapColor(color & 0xFF);
  return high == 0 ? low : static_cast<uint16_t>(MapColor(high) << 8 | low);
}

// Looks the index up in this view's palette, then the result in the owner's, and so on to the
// root. Indexes count from 1: with a palette of 2, 3, 4, index 3 gives 4, which the next owner
// maps in turn. A view with an empty palette passes the index on unchanged, while 0 or an index
// past the end gives ErrorAttr.
uint8_t TView::MapColor(uint8_t index) const {
  uint8_t c = index;
  for (const TView* v = this; v != nullptr; v = v->owner_) {
    const TPalette p = v->GetPalette();
    if (p.empty()) continue;
    if (c == 0 || c > p.size()) return ErrorAttr;
    c = static_cast<uint8_t>(p[c - 1]);
  }
  return c;
}

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buffer) {
  if (drawScreen_ == nullptr) return;
  const TPoint g = MakeGlobal({x, y});
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      const int i = row * w + col;
      // MaxWidth limits the cells of the whole block here, not of one row: with w at 2, row 3 and
      // column 1 read cell 7. WriteLine reuses the same cells for each row, so it limits only the
      // width.
      if (i >= TDrawBuffer::MaxWidth) return;
      const TPoint p{g.x + col, g.y + row};
      if (drawClip_.Contains(p)) drawScreen_->At(p.x, p.y) = buffer[i];
    }
  }
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer) {
  if (drawScreen_ == nullptr) return;
  const TPoint g = MakeGlobal({x, y});
  w = std::min(w, TDrawBuffer::MaxWidth);
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      const TPoint p{g.x + col, g.y + row};
      if (drawClip_.Contains(p)) drawScreen_->At(p.x, p.y) = buffer[col];
    }
  }
}

// The clip is cut to the view's own bounds, so a Draw that writes past its edges spills onto
// nothing else. The given clip must lie within the screen, because TScreen::At does not check its
// coordinates.
void TView::DrawInto(TScreen& screen, const TRect& clip) {
  TRect bounds(MakeGlobal({0, 0}), MakeGlobal(Size));
  bounds.Intersect(clip);
  if (bounds.IsEmpty()) return;
  drawScreen_ = &screen;
  drawClip_ = bounds;
  Draw();
  // With the pointer null again, later writes outside composition do nothing.
  drawScreen_ = nullptr;
}

void TView::HandleEvent(TEvent& event) {
  if (event.What == evMouseDown && !GetState(sfSelected) && !GetState(sfDisabled) &&
      (Options & ofSelectable) != 0) {
    Focus();
    // Without ofFirstClick the click that asks for focus is used up, even if Focus fails, and a
    // derived handler that calls this first then sees evNothing.
    if ((Options & ofFirstClick) == 0) ClearEvent(event);
  }
}

void TView::GetEvent(TEvent& event) {
  if (owner_ != nullptr) {
    owner_->GetEvent(event);
  } else {
    event.What = evNothing;
  }
}

void TView::PutEvent(const TEvent& event) {
  if (owner_ != nullptr) owner_->PutEvent(event);
}

void TView::ClearEvent(TEvent& event) {
  event.What = evNothing;
  // Leaves the taker's address for Message to return to the sender.
  event.Message.InfoPtr = this;
}

bool TView::InPostProcess() const {
  return owner_ != nullptr && owner_->Phase() == TPhase::PostProcess;
}

// An empty fetch ends the tracking too: the terminal sends auto events while a button is held,
// so nothing at all means the input is gone.
bool TView::MouseEvent(TEvent& event, uint16_t mask) {
  // Events outside the mask are dropped, not put back. A release gets through whatever the mask,
  // so that tracking can end.
  do {
    GetEvent(event);
  } while ((event.What & (mask | evMouseUp)) == 0 && event.What != evNothing);
  return event.What != evMouseUp && event.What != evNothing;
}

uint16_t TView::Execute() {
  return cmCancel;
}

void TView::EndModal(uint16_t command) {
  TView* top = TopView();
  // When this view is itself the top one, the call must stop here, or it would call itself without
  // end.
  if (top != nullptr && top != this) top->EndModal(command);
}

TView* TView::TopView() const {
  if (modalTop_ != nullptr) return modalTop_;
  for (const TView* v = this; v != nullptr; v = v->owner_) {
    if (v->GetState(sfModal)) return const_cast<TView*>(v);
  }
  return nullptr;
}

bool TView::Valid(uint16_t) {
  return true;
}

uint16_t TView::GetHelpCtx() {
  return HelpCtx;
}

TView* TView::FocusedView() {
  return this;
}

size_t TView::DataSize() {
  return 0;
}

void TView::GetData(void*) {}

void TView::SetData(const void*) {}

void TView::SetState(uint16_t state, bool enable) {
  const uint16_t before = state_;
  if (enable) {
    state_ |= state;
  } else {
    state_ &= static_cast<uint16_t>(~state);
  }
  // Setting bits that are already set sends no second broadcast, and a view without an owner
  // merely keeps its bits.
  if (state_ == before || owner_ == nullptr) return;
  // Showing or hiding a selectable view can change which one should be current, so the owner
  // chooses again if this view is current or none is.
  if ((state & sfVisible) != 0 && (Options & ofSelectable) != 0 &&
      (owner_->Current() == this || owner_->Current() == nullptr)) {
    owner_->ResetCurrent();
  }
  if ((state & sfFocused) != 0) {
    Message(owner_, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
  }
  DrawView();
}

void TView::Select() {
  if ((Options & ofSelectable) == 0 || owner_ == nullptr) return;
  if ((Options & ofTopSelect) != 0) owner_->MoveToFront(this);
  owner_->SetCurrent(this, TSelectMode::NormalSelect);
}

bool TView::Focus() {
  if (GetState(sfSelected) || GetState(sfModal) || owner_ == nullptr) return true;
  // The owner must get the focus first; if it refuses, this view is not selected.
  if (!owner_->Focus()) return false;
  Select();
  return true;
}

void TView::Show() {
  if (!GetState(sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
  if (GetState(sfVisible)) SetState(sfVisible, false);
}

void TView::SetCursor(int x, int y) {
  Cursor = {x, y};
  DrawView();
}

void TView::ShowCursor() {
  SetState(sfCursorVis, true);
}

void TView::HideCursor() {
  SetState(sfCursorVis, false);
}

void TView::BlockCursor() {
  SetState(sfCursorIns, true);
}

void TView::NormalCursor() {
  SetState(sfCursorIns, false);
}

bool TView::CommandEnabled(uint16_t command) {
  return curCommandSet_.Has(command);
}

void TView::EnableCommands(const TCommandSet& commands) {
  // The change is made on a copy, so that SetCommands can compare it with the current set and
  // raise the flag only for a real difference.
  TCommandSet next = curCommandSet_;
  next.Enable(commands);
  SetCommands(next);
}

void TView::DisableCommands(const TCommandSet& commands) {
  TCommandSet next = curCommandSet_;
  next.Disable(commands);
  SetCommands(next);
}

void TView::EnableCommand(uint16_t command) {
  TCommandSet next = curCommandSet_;
  next.Enable(command);
  SetCommands(next);
}

void TView::DisableCommand(uint16_t command) {
  TCommandSet next = curCommandSet_;
  next.Disable(command);
  SetCommands(next);
}

const TCommandSet& TView::GetCommands() {
  return curCommandSet_;
}

void TView::SetCommands(const TCommandSet& commands) {
  if (commands == curCommandSet_) return;
  curCommandSet_ = commands;
  commandSetChanged_ = true;
}

bool TView::TakeCommandSetChanged() {
  // Several changes between two reads are reported as one.
  const bool changed = commandSetChanged_;
  commandSetChanged_ = false;
  return changed;
}

void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
  if (receiver == nullptr) return nullptr;
  TEvent event;
  event.What = what;
  event.Message = {command, infoPtr};
  receiver->HandleEvent(event);
  // A receiver that acts on the message but does not clear the event still yields nullptr.
  return event.What == evNothing ? event.Message.InfoPtr : nullptr;
}
