/*
 * Lays out the statistics of the class's current term as lines of text with a palette entry beside
 * each character, then draws and scrolls them. Build turns the figures into a heading and a list
 * of lines fitted to the view's width; ScrollTo keeps the first line shown in range, sets the bar
 * and redraws. New figures or a new width need both, in that order, since ScrollTo counts the
 * lines that Build left.
 */
#include "stats/statistics_view.h"

#include <algorithm>

#include "commands/gradebook_commands.h"
#include "grading/padded_text.h"
#include "reports/term_statistics.h"
#include "ui/draw_buffer.h"
#include "ui/keys.h"
#include "ui/scroll_bar.h"

namespace {

// These index the owning window's palette: its first entry for the text, and the ninth and tenth,
// after the window's own eight, for the bars.
constexpr char CStatisticsView[] = "\x01\x09\x0A";
enum : uint8_t { Text = 1, BarFilled, BarRest };

constexpr uint8_t FullBlock = 0xDB;
constexpr uint8_t LeftHalfBlock = 0xDD;
constexpr uint8_t LightShade = 0xB0;

// The table's columns, as wide as their headings and the widest figure need: a name of 20, a
// mean of 200.0, a mean percentage of 200.0%. The percentage's bar takes what is left.
constexpr int NameWidth = 20;
// The leading blank and the name take 21 cells, the figures 6 + 7 + 8 + 6 + 7 + 4 + 5 + 7 = 50. A
// width changed here must change in the Field calls too, or headings, figures and bars no longer
// line up.
constexpr int TableWidth = 71;
// A letter's row: its name, its count and one block for each student who has it.
constexpr int LetterWidth = 9;
constexpr int CountWidth = 8;
constexpr int LetterBarX = 1 + LetterWidth + CountWidth + 2;

std::string Name(std::string_view name) {
  return " " + PadBlanks(name, NameWidth);
}

std::string CountFields(const TFigures& figures) {
  return Field(figures.Count, 7) + Field(figures.Missing, 8);
}

// Mean, median, lowest and highest in their columns; blank while there is no value.
std::string FigureFields(const TFigures& figures) {
  if (figures.Count == 0) return std::string(22, ' ');
  return Field(TenthsText(figures.MeanTenths), 6) + Field(TenthsText(figures.MedianTenths), 7) +
         Field(figures.Lowest, 4) + Field(figures.Highest, 5);
}

// A percentage, in tenths, as a bar of `width` cells that a full 100 fills, to the nearest half
// cell; the rest of the bar is shaded, so that its length reads also without colours.
void AddBar(TStatisticsView::TLine& line, int tenths, int width) {
  if (width <= 0) return;
  // Counts half cells, with 500 added to round to the nearest. At 87.4% and a width of 10, (874 *
  // 20 + 500) / 1000 is 17: eight full blocks, one half block and one shaded cell. The clamp keeps
  // a mean above 100% from running past the bar's width.
  const int halves = std::clamp((tenths * 2 * width + 500) / 1000, 0, 2 * width);
  line.Add(std::string(static_cast<size_t>(halves / 2), static_cast<char>(FullBlock)), BarFilled);
  if (halves % 2 == 1) line.Add(std::string(1, static_cast<char>(LeftHalfBlock)), BarFilled);
  line.Add(
      std::string(static_cast<size_t>(width - (halves + 1) / 2), static_cast<char>(LightShade)),
      BarRest);
}

}  // namespace

void TStatisticsView::TLine::Add(std::string_view text, uint8_t entry) {
  Text += text;
  // One entry for each byte keeps Text and Entries equally long, which WriteText relies on when it
  // reads both at one index.
  Entries.insert(Entries.end(), text.size(), entry);
}

TStatisticsView::TStatisticsView(const TRect& bounds, TScrollBar* bar, const TOpenClass& open)
    : TView(bounds), open_(open), bar_(bar) {
  Options |= ofSelectable | ofFirstClick;
  HelpCtx = hcStatisticsWindow;
  Build();
  ScrollTo(0);
}

TPalette TStatisticsView::GetPalette() const {
  return {CStatisticsView, sizeof CStatisticsView - 1};
}

void TStatisticsView::Build() {
  const TClassRecord& record = open_.ClassRec;
  const TTermRecord& block = open_.Term();
  const TTermStatistics statistics = TermStatistics(record, open_.CurrentTerm);
  // The extra cell is the blank between the percentage and its bar. In a view of 72 cells or fewer
  // this is 0 or less, and AddBar adds nothing.
  const int barWidth = Size.x - TableWidth - 1;
  heading_ = {};
  heading_.Add(Name("Assignment") + Field("Points", 6) + Field("Scores", 7) + Field("Missing", 8) +
                   Field("Mean", 6) + Field("Median", 7) + Field("Low", 4) + Field("High", 5) +
                   Field("Mean %", 7),
               Text);
  lines_.clear();
  for (const TAssignmentStatistics& assignment : statistics.Assignments) {
    const TAssignmentRec& entry = block.Assignment(assignment.Assignment);
    TLine line;
    line.Add(Name(entry.Name.View()) +
                 (entry.PointsPossible > 0 ? Field(entry.PointsPossible, 6) : Field("bonus", 6)),
             Text);
    line.Add(CountFields(assignment.Scores) + FigureFields(assignment.Scores), Text);
    if (assignment.MeanPercentTenths) {
      line.Add(Field(TenthsText(*assignment.MeanPercentTenths) + "%", 7) + " ", Text);
      AddBar(line, *assignment.MeanPercentTenths, barWidth);
    }
    lines_.push_back(std::move(line));
  }
  TLine term;
  term.Add(Name("Term percentage") + std::string(6, ' ') + CountFields(statistics.Percentages) +
               FigureFields(statistics.Percentages),
           Text);
  if (statistics.Percentages.Count > 0) {
    // Fills the place of the 7 cells of a percentage and the blank after it, so that this bar
    // starts under the others.
    term.Add(std::string(8, ' '), Text);
    AddBar(term, statistics.Percentages.MeanTenths, barWidth);
  }
  lines_.push_back(std::move(term));
  lines_.emplace_back();
  TLine letters;
  letters.Add(" " + PadBlanks("Grade", LetterWidth) + Field("Students", CountWidth), Text);
  lines_.push_back(std::move(letters));
  const int room = std::max(Size.x - LetterBarX, 0);
  const auto letterLine = [&](std::string_view name, int count) {
    TLine line;
    line.Add(" " + PadBlanks(name, LetterWidth) + Field(count, CountWidth) + "  ", Text);
    // The bar is not scaled but cut at the right edge: in a view 80 cells wide, 70 students show
    // as 60 blocks, and the count gives the full number.
    line.Add(std::string(static_cast<size_t>(std::min(count, room)), static_cast<char>(FullBlock)),
             BarFilled);
    lines_.push_back(std::move(line));
  };
  ForEachGivenLetter(record, [&](int index, std::string_view name) {
    letterLine(name, statistics.LetterCount(index));
  });
  // The index -1 stands for the students without a letter.
  letterLine("No grade", statistics.LetterCount(-1));
}

void TStatisticsView::ScrollTo(int line) {
  // With 30 lines and 22 rows the last possible top line is 8; when all lines fit it is 0.
  const int last = std::max(Lines() - Rows(), 0);
  // Set before the bar, so that a change the bar reports back finds its value equal to top_ and
  // HandleEvent does not scroll a second time.
  top_ = std::clamp(line, 0, last);
  if (bar_ != nullptr) bar_->SetParams(top_, 0, last, Rows(), 1);
  DrawView();
}

void TStatisticsView::Refresh() {
  Build();
  ScrollTo(top_);
}

void TStatisticsView::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  Build();
  ScrollTo(top_);
}

void TStatisticsView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evKeyDown) {
    int line = top_;
    switch (CtrlToArrow(event.KeyDown.KeyCode)) {
      case kbUp:
        --line;
        break;
      case kbDown:
        ++line;
        break;
      case kbPgUp:
        line -= Rows();
        break;
      case kbPgDn:
        line += Rows();
        break;
      case kbHome:
      case kbCtrlHome:
        line = 0;
        break;
      case kbEnd:
      case kbCtrlEnd:
        // Past the last line on purpose; ScrollTo brings it back to the last full page.
        line = Lines();
        break;
      default:
        return;
    }
    ClearEvent(event);
    ScrollTo(line);
  } else if (event.What == evBroadcast && event.Message.InfoPtr == bar_ && bar_ != nullptr) {
    if (event.Message.Command == cmScrollBarChanged && bar_->Value() != top_) {
      ScrollTo(bar_->Value());
    } else if (event.Message.Command == cmScrollBarClicked) {
      Focus();
    }
  }
}

void TStatisticsView::WriteText(int y, const TLine& line) {
  // A line of the draw buffer holds fewer cells than a wide window has.
  for (int done = 0; done < Size.x; done += TDrawBuffer::MaxWidth) {
    const int part = std::min(Size.x - done, TDrawBuffer::MaxWidth);
    TDrawBuffer b;
    for (int i = 0; i < part; ++i) {
      const size_t at = static_cast<size_t>(done) + static_cast<size_t>(i);
      b[i] = at < line.Text.size()
                 ? TCell{static_cast<uint8_t>(line.Text[at]), MapColor(line.Entries[at])}
                 : TCell{' ', MapColor(Text)};
    }
    WriteBuf(done, y, part, 1, b);
  }
}

void TStatisticsView::Draw() {
  WriteText(0, heading_);
  const TLine blank;
  for (int i = 0; i < Size.y - 1; ++i) {
    const int at = top_ + i;
    // Rows below the last line are written blank, or text from before a scroll or rebuild would
    // stay there.
    WriteText(i + 1, at < Lines() ? lines_[static_cast<size_t>(at)] : blank);
  }
}
