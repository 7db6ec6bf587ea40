/*
 * Shows one help topic in a window and follows its cross references. ShowTopic fetches a topic,
 * has Wrap cut it into lines that are spans of the topic's text, and resets scrolling and
 * selection; drawing, hit testing and caret placement then translate between text offsets and rows
 * and columns through those spans. Keys, clicks and scroll bar broadcasts end up in ScrollTo,
 * Select or ShowTopic, which redraw. lines_, top_ and selected_ are valid for the current topic_
 * alone, so they have to change together with it.
 */
#include "ui/help_window.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "ui/keys.h"

namespace {

constexpr char ViewerPalette[] = "\x06\x07\x08";
constexpr char HelpWindowPalette[] = "\x40\x41\x42\x43\x44\x45\x46\x47";

constexpr int Width = 50;
constexpr int Height = 18;

}  // namespace

THelpViewer::THelpViewer(const TRect& bounds, std::unique_ptr<THelpFile> file, uint16_t context,
                         TScrollBar* scrollBar)
    : TView(bounds), file_(std::move(file)), scrollBar_(scrollBar) {
  Options |= ofSelectable;
  ShowTopic(context);
}

TPalette THelpViewer::GetPalette() const {
  return {ViewerPalette, sizeof ViewerPalette - 1};
}

void THelpViewer::ShowTopic(uint16_t context) {
  context_ = context;
  topic_ = file_ ? file_->GetTopic(context) : NoHelpTopic();
  Wrap();
  top_ = 0;
  selected_ = topic_.CrossRefs.empty() ? -1 : 0;
  // MaxTop depends on the lines Wrap has just made, and top_ is already 0, so a broadcast from the
  // bar with that value finds nothing to scroll.
  if (scrollBar_ != nullptr) scrollBar_->SetParams(0, 0, MaxTop(), std::max(Size.y - 1, 1), 1);
  PlaceCursor();
  DrawView();
}

// On the selected cross reference while it is in view, else at the start of the text shown.
void THelpViewer::PlaceCursor() {
  Cursor = {1, 0};
  if (selected_ < 0) return;
  // A topic with cross references has text, since SoundCrossRefs drops references outside it, so
  // lines_ has a line to look at here.
  const int offset = topic_.CrossRefs[selected_].Offset;
  const int line = LineOf(offset);
  if (line >= top_ && line < top_ + Size.y) Cursor = {1 + offset - lines_[line].Start, line - top_};
}

// The bounds are exclusive at both ends because a break in front of a reference or right after it
// leaves it whole: for offset 10 and length 5, 11 to 14 are inside.
bool THelpViewer::InsideCrossRef(int offset) const {
  return std::any_of(topic_.CrossRefs.begin(), topic_.CrossRefs.end(), [&](const auto& ref) {
    return offset > ref.Offset && offset < ref.Offset + ref.Length;
  });
}

// Greedy, at the last blank that fits and is not part of a cross reference; a word or reference
// wider than the line is cut where the line ends.
void THelpViewer::Wrap() {
  lines_.clear();
  const std::string_view text = topic_.Text;
  const int width = std::max(Size.x - 2, 1);
  int start = 0;
  while (start < static_cast<int>(text.size())) {
    const size_t newline = text.find('\n', static_cast<size_t>(start));
    const int end = newline == std::string_view::npos ? static_cast<int>(text.size())
                                                      : static_cast<int>(newline);
    if (start == end) lines_.push_back({start, 0});
    int p = start;
    while (p < end) {
      if (end - p <= width) {
        lines_.push_back({p, end - p});
        break;
      }
      // The blank may stand just past the last column, as it is not shown: with width 5, "ab cd
      // ef" has a blank at 5 and gives "ab cd" and "ef". text[cut] is in range because more than
      // width characters remain.
      int cut = p + width;
      while (cut > p && (text[cut] != ' ' || InsideCrossRef(cut))) --cut;
      if (cut == p) cut = p + width;
      lines_.push_back({p, cut - p});
      p = cut;
      while (p < end && text[p] == ' ') ++p;
    }
    start = end + 1;
  }
}

int THelpViewer::LineOf(int offset) const {
  // The blanks dropped at a break belong to no line; an offset there yields the line before them.
  int line = 0;
  while (line + 1 < LineCount() && lines_[line + 1].Start <= offset) ++line;
  return line;
}

int THelpViewer::MaxTop() const {
  return std::max(LineCount() - Size.y, 0);
}

void THelpViewer::ScrollTo(int top) {
  top = std::clamp(top, 0, MaxTop());
  if (top == top_) return;
  // Stored before the bar is told, so that a broadcast coming back with the same value ends at the
  // test above.
  top_ = top;
  if (scrollBar_ != nullptr) scrollBar_->SetValue(top_);
  PlaceCursor();
  DrawView();
}

// Selects a cross reference and scrolls just far enough to show it.
void THelpViewer::Select(int ref) {
  selected_ = ref;
  const int line = LineOf(topic_.CrossRefs[ref].Offset);
  if (line < top_) {
    ScrollTo(line);
  } else if (line >= top_ + Size.y) {
    ScrollTo(line - Size.y + 1);
  }
  // ScrollTo does nothing when the top stays, yet the selection has changed and has to be shown.
  PlaceCursor();
  DrawView();
}

void THelpViewer::Draw() {
  const auto normal = static_cast<uint8_t>(GetColor(1));
  const auto crossRef = static_cast<uint8_t>(GetColor(2));
  const auto selected = static_cast<uint8_t>(GetColor(3));
  const std::string_view text = topic_.Text;
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', normal, Size.x);
    const int n = top_ + y;
    if (n < LineCount()) {
      const TLine& line = lines_[n];
      const int shown = std::min(line.Length, Size.x - 1);
      b.MoveStr(1, text.substr(static_cast<size_t>(line.Start), static_cast<size_t>(shown)),
                normal);
      for (int r = 0; r < static_cast<int>(topic_.CrossRefs.size()); ++r) {
        const THelpCrossRef& ref = topic_.CrossRefs[r];
        // A reference may run over several lines, so its span is clipped to this one. With
        // line.Start 40, a reference at 45 of length 5 colours columns 6 to 10.
        const int from = std::max<int>(ref.Offset, line.Start);
        const int to = std::min(ref.Offset + ref.Length, line.Start + shown);
        for (int i = from; i < to; ++i) {
          b.PutAttribute(1 + i - line.Start, r == selected_ ? selected : crossRef);
        }
        if (r == selected_ && to > from) b.AddMarks(1 + from - line.Start, to - from, mkHighlight);
      }
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

int THelpViewer::CrossRefAt(TPoint local) const {
  if (!GetExtent().Contains(local) || local.x < 1) return -1;
  const int n = top_ + local.y;
  if (n >= LineCount()) return -1;
  const int offset = lines_[n].Start + local.x - 1;
  // Right of the text the offset would run on into the next line and could hit a reference there.
  if (offset >= lines_[n].Start + lines_[n].Length) return -1;
  for (int r = 0; r < static_cast<int>(topic_.CrossRefs.size()); ++r) {
    const THelpCrossRef& ref = topic_.CrossRefs[r];
    if (offset >= ref.Offset && offset < ref.Offset + ref.Length) return r;
  }
  return -1;
}

// Answers whether the key is one of the viewer's.
bool THelpViewer::HandleKey(uint16_t keyCode) {
  const int refs = static_cast<int>(topic_.CrossRefs.size());
  switch (CtrlToArrow(keyCode)) {
    case kbUp:
      ScrollTo(top_ - 1);
      return true;
    case kbDown:
      ScrollTo(top_ + 1);
      return true;
    case kbPgUp:
      ScrollTo(top_ - std::max(Size.y - 1, 1));
      return true;
    case kbPgDn:
      ScrollTo(top_ + std::max(Size.y - 1, 1));
      return true;
    case kbHome:
    case kbCtrlPgUp:
      ScrollTo(0);
      return true;
    case kbEnd:
    case kbCtrlPgDn:
      ScrollTo(MaxTop());
      return true;
    case kbTab:
      if (refs > 0) Select((selected_ + 1) % refs);
      return true;
    case kbShiftTab:
      if (refs > 0) Select((selected_ + refs - 1) % refs);
      return true;
    case kbEnter:
      // The context is passed by value, so replacing topic_ in ShowTopic cannot change it.
      if (selected_ >= 0) ShowTopic(topic_.CrossRefs[selected_].Context);
      return true;
    default:
      return false;
  }
}

void THelpViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evKeyDown:
      if (HandleKey(event.KeyDown.KeyCode)) ClearEvent(event);
      break;
    case evMouseDown: {
      const int ref = CrossRefAt(MakeLocal(event.Mouse.Where));
      if (ref >= 0) {
        Select(ref);
        if (event.Mouse.DoubleClick) ShowTopic(topic_.CrossRefs[ref].Context);
      }
      ClearEvent(event);
      break;
    }
    case evBroadcast:
      if (scrollBar_ != nullptr && event.Message.InfoPtr == scrollBar_ &&
          event.Message.Command == cmScrollBarChanged) {
        ScrollTo(scrollBar_->Value());
      }
      break;
    default:
      break;
  }
}

THelpWindow::THelpWindow(std::unique_ptr<THelpFile> file, uint16_t context)
    : TWindow(TRect(0, 0, Width, Height), "Help", wnNoNumber) {
  Options |= ofCentered;
  Flags = wfClose;
  HelpCtx = hcNoContext;
  // The bar comes first because the viewer's constructor already sets its range. Inside the frame
  // the viewer is 48 x 16, so its lines wrap at 46.
  auto* bar = Insert(std::make_unique<TScrollBar>(TRect(Width - 1, 1, Width, Height - 1)));
  viewer_ = Insert(std::make_unique<THelpViewer>(TRect(1, 1, Width - 1, Height - 1),
                                                 std::move(file), context, bar));
}

TPalette THelpWindow::GetPalette() const {
  return {HelpWindowPalette, sizeof HelpWindowPalette - 1};
}

void THelpWindow::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  const bool esc = event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc;
  const bool cancel = event.What == evCommand && event.Message.Command == cmCancel;
  // Outside a modal run there is nothing to end, so the event is left as it is.
  if ((esc || cancel) && GetState(sfModal)) {
    ClearEvent(event);
    EndModal(cmCancel);
  }
}
