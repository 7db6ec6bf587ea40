// The inside of the statistics window: how each assignment of the open class's current term
// went, the class's term percentages and how many students have each letter, as lines under a
// heading that stays in place while they scroll. The figures are the ones tallyra-report stats
// prints; each percentage has a bar, whose length follows the width of the view.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/open_class.h"
#include "ui/view.h"

class TScrollBar;

class TStatisticsView : public TView {
 public:
  // The bar shows and sets the first line shown.
  TStatisticsView(const TRect& bounds, TScrollBar* bar, const TOpenClass& open);

  void Draw() override;
  // 1 the text, 2 the filled part of a bar, 3 the rest of a percentage's bar.
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // Lays the lines out again for the new width, keeping the first line shown where it can.
  void ChangeBounds(const TRect& bounds) override;

  // Works the figures out again from the class and its current term, as a command may have
  // changed either, and redraws.
  void Refresh();

  // The lines below the heading, the first shown (counted from 0) and how many show at once.
  int Lines() const { return static_cast<int>(lines_.size()); }
  int TopLine() const { return top_; }
  int Rows() const { return Size.y > 1 ? Size.y - 1 : 1; }
  // Scrolls so that `line` is the first shown, kept within what there is to show.
  void ScrollTo(int line);

  // A line put together character by character, each with its entry of the palette.
  struct TLine {
    std::string Text;
    std::vector<uint8_t> Entries;
    void Add(std::string_view text, uint8_t entry);
  };

 private:
  void Build();
  void WriteText(int y, const TLine& line);

  const TOpenClass& open_;
  TScrollBar* bar_;
  TLine heading_;
  std::vector<TLine> lines_;
  int top_ = 0;
};
