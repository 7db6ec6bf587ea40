// The help window: one topic of a help file at a time, in a view that scrolls and leads from
// topic to topic through the cross references.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/help_file.h"
#include "ui/scroll_bar.h"
#include "ui/window.h"

// The topic's paragraphs wrapped to the view's width with a blank column on either side. The
// arrow and page keys scroll, Tab and Shift-Tab select the next and the previous cross
// reference, Enter or a double click follows one; a click selects it. The caret stands on the
// selected cross reference.
class THelpViewer : public TView {
 public:
  THelpViewer(const TRect& bounds, std::unique_ptr<THelpFile> file, uint16_t context,
              TScrollBar* scrollBar);

  void Draw() override;
  // 1 text, 2 cross reference, 3 selected cross reference.
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  uint16_t Context() const { return context_; }
  int TopLine() const { return top_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  // The index of the selected cross reference in the topic, or -1 when it has none.
  int Selected() const { return selected_; }

 private:
  struct TLine {
    int Start;  // in the topic's text
    int Length;
  };

  void ShowTopic(uint16_t context);
  void Wrap();
  bool InsideCrossRef(int offset) const;
  int LineOf(int offset) const;
  int MaxTop() const;
  void ScrollTo(int top);
  void Select(int ref);
  void PlaceCursor();
  int CrossRefAt(TPoint local) const;
  bool HandleKey(uint16_t keyCode);

  std::unique_ptr<THelpFile> file_;
  TScrollBar* scrollBar_;
  uint16_t context_ = 0;
  THelpTopic topic_;
  std::vector<TLine> lines_;
  int top_ = 0;
  int selected_ = -1;
};

// Centred on its owner, 50 x 18, titled "Help", in the help colours; Esc and the close icon
// end its modal run. It owns the help file and releases it when it goes.
class THelpWindow : public TWindow {
 public:
  THelpWindow(std::unique_ptr<THelpFile> file, uint16_t context);

  void HandleEvent(TEvent& event) override;
  // Entries 1 to 8 are application entries 64 to 71: 1 passive frame, 2 active frame, 3 frame
  // icons, 4 scroll bar page, 5 scroll bar arrows and thumb, 6 text, 7 cross reference, 8
  // selected cross reference.
  TPalette GetPalette() const override;

  THelpViewer* Viewer() const { return viewer_; }

 private:
  THelpViewer* viewer_;
};
