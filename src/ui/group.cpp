/*
 * Keeps a list of views, passes events, states, drawing and record data on to them, and tracks
 * which one is current. The list runs from back to front; owned_ separately holds the views whose
 * lifetime belongs to the group, so a view run by ExecView can be listed without being owned.
 * SetCurrent moves selection and focus together, and the other methods go through it except where
 * a view or the group is being destroyed. In a modal run, Execute handles events until EndModal
 * sets endState_ and Valid agrees.
 */
#include "ui/group.h"

#include <algorithm>
#include <utility>

#include "ui/screen.h"

namespace {

bool CanSelect(const TView* v) {
  return v->GetState(sfVisible) && !v->GetState(sfDisabled) && (v->Options & ofSelectable) != 0;
}

// A disabled view takes no keys or clicks, but still hears broadcasts and commands.
void DoHandleEvent(TView* v, TEvent& event) {
  if (v == nullptr || event.What == evNothing) return;
  if (v->GetState(sfDisabled) && (event.What & (evMouse | evKeyboard)) != 0) return;
  v->HandleEvent(event);
}

int Centred(int ownerLength, int length) {
  return (ownerLength - length) / 2;
}

// Where a subview goes when its owner has grown by `grown` to `ownerSize`.
TRect Followed(const TView& v, TPoint grown, TPoint ownerSize) {
  // Edges without a grow flag stay put: with just gmRightEdge, a view at 2..10 whose owner grows
  // by 5 becomes 2..15.
  TRect r = v.GetBounds();
  if ((v.GrowMode & gmLeftEdge) != 0) r.a.x += grown.x;
  if ((v.GrowMode & gmTopEdge) != 0) r.a.y += grown.y;
  if ((v.GrowMode & gmRightEdge) != 0) r.b.x += grown.x;
  if ((v.GrowMode & gmBottomEdge) != 0) r.b.y += grown.y;
  // An owner that shrinks a lot could push the right edge past the left; the view then gets width
  // 0, not a negative one.
  if (r.b.x < r.a.x) r.b.x = r.a.x;
  if (r.b.y < r.a.y) r.b.y = r.a.y;
  // Centring needs the final width, so it comes after the edges have moved.
  if ((v.Options & ofCenterX) != 0) r.Move(Centred(ownerSize.x, r.Width()) - r.a.x, 0);
  if ((v.Options & ofCenterY) != 0) r.Move(0, Centred(ownerSize.y, r.Height()) - r.a.y);
  return r;
}

}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) {}

TGroup::~TGroup() {
  current_ = nullptr;
  // Unlinked before any is destroyed, so that a dying view no longer reaches this group through
  // its owner, and views owned elsewhere keep no pointer to it.
  for (TView* v : subviews_) v->owner_ = nullptr;
  subviews_.clear();
  while (!owned_.empty()) owned_.pop_back();
}

void TGroup::InsertView(TView* view) {
  view->owner_ = this;
  if ((view->Options & ofCenterX) != 0) view->Origin.x = Centred(Size.x, view->Size.x);
  if ((view->Options & ofCenterY) != 0) view->Origin.y = Centred(Size.y, view->Size.y);
  subviews_.push_back(view);
  // SetState tells just the views present at the time, so one that joins an active group has to be
  // told here.
  if (GetState(sfActive)) view->SetState(sfActive, true);
  if (CanSelect(view)) SetCurrent(view, TSelectMode::NormalSelect);
  DrawView();
}

std::unique_ptr<TView> TGroup::Remove(TView* view) {
  if (std::find(subviews_.begin(), subviews_.end(), view) == subviews_.end()) return nullptr;
  const bool wasCurrent = view == current_;
  // Selection and focus are withdrawn while the view is still listed. The successor is picked
  // after the erase, or ResetCurrent could choose the same view again.
  if (wasCurrent) SetCurrent(nullptr, TSelectMode::NormalSelect);
  std::erase(subviews_, view);
  view->owner_ = nullptr;
  if (wasCurrent) ResetCurrent();
  DrawView();
  auto own = std::find_if(owned_.begin(), owned_.end(), [&](auto& p) { return p.get() == view; });
  if (own == owned_.end()) return nullptr;
  std::unique_ptr<TView> result = std::move(*own);
  owned_.erase(own);
  return result;
}

void TGroup::Destroy(TView* view) {
  // Going out of scope destroys the view; one the group does not own is merely taken out.
  std::unique_ptr<TView> destroyed = Remove(view);
}

void TGroup::Forget(TView* view) {
  std::erase(subviews_, view);
  // Sends the view no state change, as it is already being destroyed, and picks no successor.
  if (current_ == view) current_ = nullptr;
}

void TGroup::MoveToFront(TView* view) {
  auto at = std::find(subviews_.begin(), subviews_.end(), view);
  if (at == subviews_.end()) return;
  subviews_.erase(at);
  // The end of the list is the front: drawn last and offered mouse events first. The Tab order and
  // the record layout follow the same list and so change too.
  subviews_.push_back(view);
  DrawView();
}

void TGroup::ResetCurrent() {
  TView* front = nullptr;
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    if (CanSelect(*it)) {
      front = *it;
      break;
    }
  }
  SetCurrent(front, TSelectMode::NormalSelect);
}

void TGroup::FocusView(TView* view, bool enable) {
  // Without the focus itself, a group just remembers its current view; SetState passes the focus
  // on when the group gets it.
  if (view != nullptr && GetState(sfFocused)) view->SetState(sfFocused, enable);
}

// enterSelect keeps the old current selected (a window stays active under a modal dialog);
// leaveSelect returns to a view that never lost its selection.
void TGroup::SetCurrent(TView* view, TSelectMode mode) {
  if (current_ == view) return;
  TView* old = current_;
  if (old != nullptr) {
    FocusView(old, false);
    if (mode != TSelectMode::EnterSelect) old->SetState(sfSelected, false);
  }
  current_ = view;
  if (view != nullptr) {
    if (mode != TSelectMode::LeaveSelect) view->SetState(sfSelected, true);
    FocusView(view, true);
  }
}

void TGroup::SelectNext(bool forwards) {
  const int n = static_cast<int>(subviews_.size());
  if (n == 0) return;
  auto at = std::find(subviews_.begin(), subviews_.end(), current_);
  // With nothing current, starts one step before the first candidate: forwards that is index 0,
  // backwards n - 1.
  const int from =
      at == subviews_.end() ? (forwards ? n - 1 : 0) : static_cast<int>(at - subviews_.begin());
  for (int k = 1; k <= n; ++k) {
    // Adding n repairs negative remainders: one step back from 0 among 4 views gives -1, then 3.
    // At k == n the starting view itself is tried.
    TView* v = subviews_[((forwards ? from + k : from - k) % n + n) % n];
    if (CanSelect(v)) {
      v->Select();
      return;
    }
  }
}

uint16_t TGroup::ExecView(TView* view) {
  if (view == nullptr) return cmCancel;
  const uint16_t saveOptions = view->Options;
  TGroup* saveOwner = view->owner_;
  TView* saveTop = modalTop_;
  TView* saveCurrent = current_;
  modalTop_ = view;
  // Not selectable while inserted, so the insertion leaves the focus where it is.
  view->Options &= static_cast<uint16_t>(~ofSelectable);
  view->SetState(sfModal, true);
  if (saveOwner == nullptr) InsertView(view);
  SetCurrent(view, TSelectMode::EnterSelect);
  const uint16_t result = view->Execute();
  // Done before Remove, which would otherwise find the view current and choose a successor itself.
  SetCurrent(saveCurrent, TSelectMode::LeaveSelect);
  if (saveOwner == nullptr) Remove(view);
  view->SetState(sfModal, false);
  view->Options = saveOptions;
  modalTop_ = saveTop;
  return result;
}

uint16_t TGroup::Execute() {
  do {
    // Cleared on each round, so that after a refusal by Valid the loop waits for a new command.
    endState_ = 0;
    do {
      TEvent event;
      GetEvent(event);
      HandleEvent(event);
    } while (endState_ == 0);
  } while (!Valid(endState_));
  return endState_;
}

void TGroup::EndModal(uint16_t command) {
  if (GetState(sfModal)) {
    // Execute sees this once the present event has been handled, so the caller still runs to its
    // end.
    endState_ = command;
  } else {
    TView::EndModal(command);
  }
}

void TGroup::ChangeBounds(const TRect& bounds) {
  // Measured against the old Size, before the base class takes the new bounds.
  const TPoint grown = (bounds.b - bounds.a) - Size;
  TView::ChangeBounds(bounds);
  if (grown == TPoint{0, 0}) return;
  for (TView* v : subviews_) v->ChangeBounds(Followed(*v, grown, Size));
}

void TGroup::Draw() {
  TScreen& screen = *drawScreen_;
  const TRect clip = drawClip_;
  for (TView* v : subviews_) {
    if (!v->GetState(sfVisible)) continue;
    v->DrawInto(screen, clip);
    if (!v->GetState(sfShadow) || (ShadowSize.x == 0 && ShadowSize.y == 0)) continue;
    // The shadow darkens what lies under it and keeps only its characters.
    const TRect r(v->MakeGlobal({0, 0}), v->MakeGlobal(v->Size));
    // With a shadow of 2 by 1, a view from 10,5 to 30,15 darkens 30,6 to 32,16 and 12,15 to 30,16;
    // the strips meet without overlapping.
    TRect right(r.b.x, r.a.y + ShadowSize.y, r.b.x + ShadowSize.x, r.b.y + ShadowSize.y);
    TRect bottom(r.a.x + ShadowSize.x, r.b.y, r.b.x, r.b.y + ShadowSize.y);
    for (TRect s : {right, bottom}) {
      s.Intersect(clip);
      for (int y = s.a.y; y < s.b.y; ++y) {
        for (int x = s.a.x; x < s.b.x; ++x) screen.At(x, y) = {screen.At(x, y).Ch, 0x08};
      }
    }
  }
}

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evNothing) return;
  // A handler may insert or remove views, and one that takes the event may have destroyed
  // itself: walk a copy, and stop as soon as the event is gone.
  const std::vector<TView*> views = subviews_;
  if ((event.What & (evKeyboard | evCommand)) != 0) {
    // Views can ask for the phase through Phase(). A current view with both options set is offered
    // an untaken event three times.
    phase_ = TPhase::PreProcess;
    for (TView* v : views) {
      if (event.What == evNothing) break;
      if ((v->Options & ofPreProcess) != 0) DoHandleEvent(v, event);
    }
    phase_ = TPhase::Focused;
    // Reads current_ afresh, since a handler in the first phase may have changed it.
    DoHandleEvent(current_, event);
    phase_ = TPhase::PostProcess;
    for (TView* v : views) {
      if (event.What == evNothing) break;
      if ((v->Options & ofPostProcess) != 0) DoHandleEvent(v, event);
    }
    phase_ = TPhase::Focused;
  } else if ((event.What & evMouse) != 0) {
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
      if ((*it)->GetState(sfVisible) && (*it)->MouseInView(event.Mouse.Where)) {
        DoHandleEvent(*it, event);
        // Stops at the frontmost view hit even if it is disabled, so a click does not fall through
        // to what lies behind.
        break;
      }
    }
  } else if ((event.What & evBroadcast) != 0) {
    for (TView* v : views) {
      if (event.What == evNothing) break;
      DoHandleEvent(v, event);
    }
  }
}

bool TGroup::Valid(uint16_t command) {
  // Giving up the focus concerns the current view alone, so the others are not asked.
  if (command == cmReleasedFocus) return current_ == nullptr || current_->Valid(command);
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    if (!(*it)->Valid(command)) return false;
  }
  return true;
}

uint16_t TGroup::GetHelpCtx() {
  const uint16_t h = current_ != nullptr ? current_->GetHelpCtx() : hcNoContext;
  return h != hcNoContext ? h : HelpCtx;
}

TView* TGroup::FocusedView() {
  // Follows the current views down through nested groups; a group without one answers with itself.
  return current_ != nullptr ? current_->FocusedView() : this;
}

size_t TGroup::DataSize() {
  size_t n = 0;
  for (TView* v : subviews_) n += v->DataSize();
  return n;
}

void TGroup::GetData(void* record) {
  auto* p = static_cast<unsigned char*>(record);
  for (TView* v : subviews_) {
    v->GetData(p);
    // Fields lie back to back in list order: after views of 2 and 4 bytes the third starts at
    // offset 6. The record must hold DataSize() bytes, and SetData expects the same order.
    p += v->DataSize();
  }
}

void TGroup::SetData(const void* record) {
  const auto* p = static_cast<const unsigned char*>(record);
  for (TView* v : subviews_) {
    v->SetData(p);
    p += v->DataSize();
  }
}

void TGroup::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if ((state & sfActive) != 0) {
    // The active state goes to all subviews, but the focus to the current one alone.
    for (TView* v : subviews_) v->SetState(sfActive, enable);
  }
  if ((state & sfFocused) != 0 && current_ != nullptr) current_->SetState(sfFocused, enable);
}
