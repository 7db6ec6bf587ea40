/*
 * Lays out one page per student: a heading, the term grade beside the year so far, how the grade
 * comes about, the categories against the class means, then the assignments and the missing work.
 * Each drawing step takes the y at which it starts and returns the y for the next, and the last
 * one shares out the height that is left. WriteProgressReport serves both saving and printing,
 * which build the whole PDF in memory first, so a report that fails to draw touches neither file
 * nor printer. Student, term, category and assignment numbers count from 1.
 */
#include "reports/progress_report.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "data/io_check.h"
#include "grading/term_grades.h"
#include "grading/term_names.h"
#include "grading/year_grades.h"
#include "platform/io_result.h"
#include "platform/record_file.h"
#include "reports/pdf_canvas.h"
#include "reports/printer_channel.h"
#include "reports/student_file_name.h"
#include "reports/term_statistics.h"
#include "text/code_page.h"

namespace {

constexpr TColour Ink{0.13, 0.14, 0.16};
constexpr TColour Muted{0.40, 0.43, 0.47};
constexpr TColour Accent{0.09, 0.27, 0.48};
constexpr TColour Tint{0.90, 0.93, 0.97};
constexpr TColour MeanBar{0.68, 0.72, 0.77};
constexpr TColour Stripe{0.96, 0.965, 0.975};
constexpr TColour RuleColour{0.78, 0.80, 0.83};
constexpr TColour Owed{0.68, 0.11, 0.09};

struct TPageSize {
  double Width;
  double Height;
};

TPageSize SizeOf(TPaper paper) {
  // In points: 210 by 297 mm for A4, and 8.5 by 11 inches, 612 by 792, for Letter.
  return paper == TPaper::A4 ? TPageSize{595.276, 841.89} : TPageSize{612, 792};
}

// The margins in points. With 44 on either side, a Letter page keeps 612 - 88 = 524 points for its
// content and an A4 page about 507.
constexpr double Side = 44;
constexpr double Top = 40;
constexpr double Foot = 38;
// The highest row of the assignment table; fewer rows than fit take no more room each.
constexpr double FullRow = 15;
// Below this a single table column gives way to two.
constexpr double SingleColumnRow = 12.5;

constexpr TFont Heading{11, true};
constexpr TFont Label{7.5, false};
constexpr TFont LabelBold{7.5, true};
constexpr TFont Body{9, false};

// Texts of the class file are in the code page; the page takes them as the screen shows them.
std::string Utf8(std::string_view codePageText) {
  return CodePageGlyphsToUtf8(codePageText);
}

std::string PercentText(int percent) {
  return std::to_string(percent) + "%";
}

// What a category is called where it has no name of its own.
std::string CategoryTitle(const TClassRecord& record, int16_t c) {
  const TCategoryRec& category = record.Category(c);
  return category.Name.Empty() ? "Category " + std::to_string(c) : Utf8(category.Name.View());
}

int PositiveWeights(const TClassRecord& record) {
  int sum = 0;
  // A negative weight counts as 0, so weights of 60, 50 and -10 make 110 here and not 100.
  for (int16_t c = 1; c <= NumCategories; ++c) sum += std::max<int>(0, record.Category(c).Weight);
  return sum;
}

// A weight reads as a percentage where the weights make 100, and as a plain share elsewhere.
// Graded by total points, the weights count for nothing and show as a dash.
std::string WeightText(const TClassRecord& record, int16_t c) {
  if (record.GradingMethod != gmCategoryWeights) return "\u2013";
  const int weight = record.Category(c).Weight;
  // Weights of 40 and 60 read "40%" and "60%"; weights of 2 and 3 stay "2" and "3", as their sum
  // is 5.
  return std::to_string(weight) + (PositiveWeights(record) == 100 ? "%" : "");
}

std::string ListOf(const std::vector<std::string>& items) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Two items read "A and B", three "A, B and C"; a single item gets no separator.
    if (i > 0) list += i + 1 == items.size() ? " and " : ", ";
    list += items[i];
  }
  return list;
}

// One sentence for the family on how the grade comes about, after the class's own method and
// weights.
std::string GradeExplanation(const TClassRecord& record) {
  constexpr std::string_view Rounding =
      "every percentage is a whole number with any fraction cut off (89.9% counts as 89%), "
      "missing work counts as 0 and bonus points are extra";
  if (record.GradingMethod != gmCategoryWeights) {
    return "The term grade is all the points earned out of all the points possible this term; " +
           std::string(Rounding) +
           ", and the categories show how each part went without being "
           "weighted.";
  }
  std::vector<std::string> weights;
  for (int16_t c = 1; c <= NumCategories; ++c) {
    // Only positive weights are named, the same ones that PositiveWeights adds up, so the list and
    // the "out of" figure below agree.
    if (record.Category(c).Weight > 0) {
      weights.push_back(CategoryTitle(record, c) + " " + WeightText(record, c));
    }
  }
  if (weights.empty()) {
    return "The term grade is the average of the category percentages by their weights, and no "
           "category has a weight yet, so there is no term grade.";
  }
  const int sum = PositiveWeights(record);
  std::string weighting = ListOf(weights);
  // Weights of 2 and 3 are followed by "(out of 5)", since without a percent sign the bare shares
  // would tell a family little.
  if (sum != 100) weighting += " (out of " + std::to_string(sum) + ")";
  return "The term grade is the average of the category percentages weighted " + weighting +
         ", each category's percentage being its points earned out of its points possible; " +
         std::string(Rounding) + ", and a category with nothing graded yet is left out.";
}

std::string_view MonthName(unsigned month) {
  static constexpr std::array<std::string_view, 12> Names = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // A month outside 1 to 12 gives an empty name instead of an index beyond the table.
  return month >= 1 && month <= 12 ? Names[month - 1] : std::string_view();
}

// One column of the year table, its texts ready to draw. Percent stays empty for semesters, for
// the final grade and for a term without a grade; ThisTerm marks the column to be tinted.
struct TYearColumn {
  std::string Title;
  std::string Letter;
  std::string Percent;
  bool ThisTerm = false;
};

// One line of the assignment table, its texts ready to draw; a text left empty leaves its cell
// blank. Owed only chooses the colour of the score.
struct TAssignmentRow {
  std::string Name;
  std::string Category;
  std::string Score;
  std::string Points;
  std::string Percent;
  bool Owed = false;
};

struct TOwedRow {
  std::string Name;
  std::string Points;
};

// The columns of the assignment table as shares of its width: where each text starts and ends.
struct TSpan {
  double From;
  double To;
};
constexpr TSpan NameSpan{0.015, 0.35};
constexpr TSpan CategorySpan{0.37, 0.58};
constexpr TSpan ScoreSpan{0.59, 0.72};
constexpr TSpan PointsSpan{0.73, 0.85};
constexpr TSpan PercentSpan{0.86, 0.985};

// The one size at which every text of a row of titles fits its own span.
double CommonSize(TPdfCanvas& canvas, const std::vector<std::pair<std::string, double>>& titles,
                  const TFont& font) {
  // Each title is measured at the full size, and the smallest size that any of them needs wins. A
  // 7.5-point title 60 wide in a span of 50 needs 7.5 * 50 / 60 = 6.25, and the whole row follows
  // it. The size never grows beyond the font's own.
  double size = font.Size;
  for (const auto& [title, span] : titles) {
    const double width = canvas.TextWidth(title, font);
    if (width > span) size = std::min(size, font.Size * span / width);
  }
  return size;
}

// One student's page, made for a single call of Draw. It holds references to the canvas, record,
// statistics and date text, so all of them must outlive it; WriteProgressReport makes it as a
// temporary within the loop, where they do.
class TProgressPage {
 public:
  TProgressPage(TPdfCanvas& canvas, const TClassRecord& record, int16_t term, int16_t student,
                const TTermStatistics& statistics, TPageSize size, const std::string& date)
      : canvas_(canvas),
        record_(record),
        term_(term),
        student_(student),
        statistics_(statistics),
        size_(size),
        date_(date),
        left_(Side),
        width_(size.Width - 2 * Side) {}

  void Draw() {
    canvas_.BeginPage(size_.Width, size_.Height, Utf8(record_.StudentName(student_).View()));
    double y = DrawHeading(Top);
    y = DrawGrades(y);
    y = DrawExplanation(y);
    y = DrawCategories(y);
    DrawAssignmentsAndOwedWork(y);
    canvas_.EndPage();
  }

 private:
  double Right() const { return left_ + width_; }
  double Bottom() const { return size_.Height - Foot; }

  double DrawHeading(double y) {
    // The date's share of the first line. The class name gets the rest, so a long name is drawn
    // smaller before it can run into the date.
    const double dateWidth = 150;
    canvas_.Text(Utf8(record_.ClassName.View()), left_, y + 14, width_ - dateWidth, TFont{15, true},
                 TAlign::Left, Ink);
    canvas_.Text(date_, Right() - dateWidth, y + 14, dateWidth, Body, TAlign::Right, Muted);
    canvas_.Text("Progress report, " + TermName(record_, term_), left_, y + 30, width_,
                 TFont{10, false}, TAlign::Left, Muted);
    canvas_.Text(Utf8(record_.StudentName(student_).View()), left_, y + 56, width_, TFont{20, true},
                 TAlign::Left, Accent);
    canvas_.Line(left_, y + 65, Right(), y + 65, 1.2, Accent);
    return y + 79;
  }

  // A year of quarters gives seven columns: four terms, two semesters and the final grade.
  // Trimesters give four, as they have no semesters. DrawGrades divides its width by whatever
  // count comes back.
  std::vector<TYearColumn> YearColumns() const {
    std::vector<TYearColumn> columns;
    // As the year summary lays the year out: any count but three is a year of quarters.
    const bool trimesters = record_.TermsPerYear == 3;
    const int16_t terms = trimesters ? 3 : 4;
    for (int16_t t = 1; t <= terms; ++t) {
      const int16_t percent = TermPercent(record_, t, student_);
      columns.push_back({TermName(record_, t),
                         std::string(UnpaddedLetter(LetterGrade(record_, percent))),
                         percent == NoGrade ? "" : PercentText(percent), t == term_});
    }
    if (!trimesters) {
      columns.push_back({"1st Semester",
                         std::string(UnpaddedLetter(SemesterGrade(record_, 1, student_))), "",
                         false});
      columns.push_back({"2nd Semester",
                         std::string(UnpaddedLetter(SemesterGrade(record_, 2, student_))), "",
                         false});
    }
    columns.push_back(
        {"Final grade", std::string(UnpaddedLetter(FinalGrade(record_, student_))), "", false});
    return columns;
  }

  // The term grade in its box, and beside it the year so far.
  double DrawGrades(double y) {
    constexpr double BoxWidth = 150;
    constexpr double Height = 60;
    canvas_.Box(left_, y, BoxWidth, Height, Tint);
    canvas_.Text("Term grade", left_ + 10, y + 14, BoxWidth - 20, LabelBold, TAlign::Left, Muted);
    const int16_t percent = TermPercent(record_, term_, student_);
    // NoGrade has to be caught before PercentText, which would print it as if it were a
    // percentage.
    if (percent == NoGrade) {
      canvas_.Text("no grade yet", left_ + 10, y + 42, BoxWidth - 20, TFont{14, true}, TAlign::Left,
                   Ink);
    } else {
      canvas_.Text(PercentText(percent), left_ + 10, y + 45, 80, TFont{24, true}, TAlign::Left,
                   Ink);
      canvas_.Text(UnpaddedLetter(LetterGrade(record_, percent)), left_ + 90, y + 45, 50,
                   TFont{24, true}, TAlign::Right, Accent);
    }

    const double x = left_ + BoxWidth + 16;
    const double span = Right() - x;
    canvas_.Text("Year so far", x, y + 14, span, LabelBold, TAlign::Left, Muted);
    const std::vector<TYearColumn> columns = YearColumns();
    // On Letter paper the span is 568 - 210 = 358 points, so seven columns get about 51 each. The
    // titles have 4 points less, which keeps neighbours apart.
    const double column = span / static_cast<double>(columns.size());
    std::vector<std::pair<std::string, double>> titles;
    for (const TYearColumn& c : columns) titles.emplace_back(c.Title, column - 4);
    // One size for all titles; left to itself, Text would shrink only the long ones and the row
    // would look uneven.
    const TFont title{CommonSize(canvas_, titles, Label), false};
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const TYearColumn& c = columns[i];
      const double cx = x + column * static_cast<double>(i);
      // The tint goes down before the texts, because later drawing covers what lies beneath it.
      if (c.ThisTerm) canvas_.Box(cx + 1, y + 19, column - 2, Height - 19, Tint);
      canvas_.Text(c.Title, cx + 2, y + 29, column - 4, title, TAlign::Centre, Muted);
      canvas_.Text(c.Letter, cx + 2, y + 46, column - 4, TFont{13, true}, TAlign::Centre, Ink);
      canvas_.Text(c.Percent, cx + 2, y + 56, column - 4, Label, TAlign::Centre, Muted);
    }
    canvas_.Line(x, y + 19, Right(), y + 19, 0.5, RuleColour);
    return y + Height + 12;
  }

  double DrawExplanation(double y) {
    constexpr TFont Font{8.5, false};
    constexpr double Leading = 11;
    // The number of lines depends on the class's weights and category names, and everything below
    // moves with it: three lines take 3 * 11 + 14 = 47 points. Wrapping and drawing must use the
    // same font, or Text would shrink lines that no longer fit.
    for (const std::string& line : canvas_.Wrap(GradeExplanation(record_), width_, Font)) {
      y += Leading;
      canvas_.Text(line, left_, y, width_, Font, TAlign::Left, Ink);
    }
    return y + 14;
  }

  // The categories as a table, and beside it the picture: for each category the student's
  // percentage as a bar over the class's mean.
  double DrawCategories(double y) {
    constexpr double Row = 18;
    canvas_.Text("Categories", left_, y + 11, width_, Heading, TAlign::Left, Accent);
    y += 18;
    std::vector<int16_t> listed;
    for (int16_t c = 1; c <= NumCategories; ++c) {
      // A category without a name is left out of the table and the chart, though with a positive
      // weight it still appears in the explanation as "Category 3" or the like.
      if (!record_.Category(c).Name.Empty()) listed.push_back(c);
    }
    if (listed.empty()) {
      canvas_.Text("The class has no named categories.", left_, y + 11, width_, Body, TAlign::Left,
                   Muted);
      return y + 26;
    }
    const double table = width_ * 0.5;
    const double chart = left_ + table + 18;
    const double chartWidth = Right() - chart;
    const std::string name = Utf8(record_.StudentName(student_).View());

    canvas_.Box(left_, y, table, Row, Tint);
    canvas_.Text("Category", left_ + 6, y + 12, table * 0.36, LabelBold, TAlign::Left, Muted);
    canvas_.Text("Weight", left_ + table * 0.40, y + 12, table * 0.15, LabelBold, TAlign::Right,
                 Muted);
    canvas_.Text("Grade", left_ + table * 0.58, y + 12, table * 0.22, LabelBold, TAlign::Centre,
                 Muted);
    canvas_.Text("Class mean", left_ + table * 0.80, y + 12, table * 0.19, LabelBold, TAlign::Right,
                 Muted);
    // The legend stands over the bars, on the row of the table's headings.
    canvas_.Box(chart, y + 5, 8, 8, Accent);
    canvas_.Text(name, chart + 12, y + 12, chartWidth * 0.55, Label, TAlign::Left, Ink);
    canvas_.Box(chart + chartWidth * 0.62, y + 5, 8, 8, MeanBar);
    canvas_.Text("Class mean", chart + chartWidth * 0.62 + 12, y + 12, chartWidth * 0.36, Label,
                 TAlign::Left, Ink);

    // The scale runs to 100%, or further when bonus points carry a percentage beyond it.
    int highest = 100;
    for (int16_t c : listed) {
      highest = std::max<int>(highest, CategoryPercent(record_, term_, student_, c));
      const TFigures& figures = statistics_.Category(c);
      // Tenths are rounded up to a whole percentage, so that the scale reaches the mean: 1034
      // tenths give 104.
      if (figures.Count > 0) highest = std::max(highest, (figures.MeanTenths + 9) / 10);
    }
    // Rounded up to a multiple of 25: 100 stays 100, while 104 gives 128 / 25 * 25 = 125 in whole
    // numbers. It is at least 100, so barLength never divides by zero.
    const int scale = (highest + 24) / 25 * 25;
    // The 34 points kept free hold the figure after the longest bar, which starts 3 points beyond
    // it and has a span of 30.
    const double bars = chartWidth - 34;
    // Turns a percentage into points, with nothing below zero drawn. If the bars have 210 points
    // and the scale ends at 100, 50% is 105 points long.
    const auto barLength = [&](double value) { return bars * std::max(0.0, value) / scale; };

    const double rows = y + Row;
    // The lines come before the bars, which then cover them. As the scale is a multiple of 25, the
    // last tick falls exactly on its end and alone carries the percent sign.
    for (int tick = 0; tick <= scale; tick += 25) {
      const double tx = chart + barLength(tick);
      canvas_.Line(tx, rows, tx, rows + Row * static_cast<double>(listed.size()), 0.4, RuleColour);
      const std::string mark = tick == scale ? PercentText(tick) : std::to_string(tick);
      canvas_.Text(mark, tx - 20, rows + Row * static_cast<double>(listed.size()) + 9, 40,
                   TFont{6.5, false}, TAlign::Centre, Muted);
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
      const int16_t c = listed[i];
      const double ry = rows + Row * static_cast<double>(i);
      if (i % 2 == 1) canvas_.Box(left_, ry, table, Row, Stripe);
      const int16_t percent = CategoryPercent(record_, term_, student_, c);
      const TFigures& figures = statistics_.Category(c);
      canvas_.Text(CategoryTitle(record_, c), left_ + 6, ry + 12.5, table * 0.36, Body,
                   TAlign::Left, Ink);
      canvas_.Text(WeightText(record_, c), left_ + table * 0.40, ry + 12.5, table * 0.15, Body,
                   TAlign::Right, Ink);
      // Without a percentage the student gets a dash, no letter and no bar. The class mean goes by
      // its own count, so it can still be shown.
      const bool graded = percent != NoGrade;
      canvas_.Text(graded ? PercentText(percent) : "\u2013", left_ + table * 0.56, ry + 12.5,
                   table * 0.13, TFont{9, true}, TAlign::Right, Ink);
      if (graded) {
        canvas_.Text(UnpaddedLetter(LetterGrade(record_, percent)), left_ + table * 0.71, ry + 12.5,
                     table * 0.08, TFont{9, true}, TAlign::Left, Accent);
      }
      const std::string mean =
          figures.Count > 0 ? TenthsText(figures.MeanTenths) + "%" : std::string("\u2013");
      canvas_.Text(mean, left_ + table * 0.80, ry + 12.5, table * 0.19, Body, TAlign::Right, Muted);
      if (graded) {
        // A row of 18 points holds two bars: the student's from 3 to 8.5 and the class's from 9.5
        // to 15.
        canvas_.Box(chart, ry + 3, barLength(percent), 5.5, Accent);
        canvas_.Text(PercentText(percent), chart + barLength(percent) + 3, ry + 8, 30,
                     TFont{6.5, true}, TAlign::Left, Ink);
      }
      if (figures.Count > 0) {
        // Dividing by 10.0 keeps the tenth: 873 is drawn as 87.3, where whole numbers would give
        // 87.
        const double meanLength = barLength(figures.MeanTenths / 10.0);
        canvas_.Box(chart, ry + 9.5, meanLength, 5.5, MeanBar);
        canvas_.Text(TenthsText(figures.MeanTenths) + "%", chart + meanLength + 3, ry + 14.5, 30,
                     TFont{6.5, false}, TAlign::Left, Muted);
      }
    }
    const double end = rows + Row * static_cast<double>(listed.size());
    canvas_.Line(left_, end, left_ + table, end, 0.5, RuleColour);
    // The figures of the scale have their baseline 9 points below the last row, so the next
    // heading must start well beneath them.
    return end + 22;
  }

  std::vector<TAssignmentRow> AssignmentRows() const {
    const TTermRecord& block = record_.Term(term_);
    std::vector<TAssignmentRow> rows;
    for (int16_t a = 1; a <= block.NumAssignments; ++a) {
      const TAssignmentRec& assignment = block.Assignment(a);
      const int16_t score = block.Score(student_, a);
      TAssignmentRow row;
      row.Name = Utf8(assignment.Name.View());
      // A category number out of range leaves the cell blank and is not looked up.
      if (assignment.Category >= 1 && assignment.Category <= NumCategories) {
        row.Category = Utf8(record_.Category(assignment.Category).Name.View());
      }
      if (score != NoScore) row.Score = std::to_string(score);
      // No points possible marks a bonus assignment: it shows a score if there is one, but is not
      // marked missing here and gets no percentage.
      if (assignment.PointsPossible == 0) {
        row.Points = "bonus";
      } else {
        row.Points = std::to_string(assignment.PointsPossible);
        row.Owed = MissingScore(record_, term_, student_, a);
        if (row.Owed) row.Score = "missing";
        const int16_t percent = AssignmentPercent(record_, term_, student_, a);
        if (percent != NoGrade) row.Percent = PercentText(percent);
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  std::vector<TOwedRow> OwedRows() const {
    const TTermRecord& block = record_.Term(term_);
    std::vector<TOwedRow> rows;
    for (int16_t a = 1; a <= block.NumAssignments; ++a) {
      // The same test as in the printed missing work report, so the two list the same assignments.
      if (!MissingScore(record_, term_, student_, a)) continue;
      const TAssignmentRec& assignment = block.Assignment(a);
      rows.push_back({Utf8(assignment.Name.View()),
                      std::to_string(assignment.PointsPossible) +
                          (assignment.PointsPossible == 1 ? " point" : " points")});
    }
    return rows;
  }

  // At and Across turn a span's shares into points. For a table at x = 44 that is 524 wide,
  // ScoreSpan starts at 44 + 0.59 * 524 = 353.16 and is 0.13 * 524 = 68.12 wide.
  static double At(double x, double width, TSpan span) { return x + width * span.From; }
  static double Across(double width, TSpan span) { return width * (span.To - span.From); }

  void DrawAssignmentRow(const TAssignmentRow& row, double x, double y, double width, double height,
                         const TFont& font) {
    // Text is placed by its baseline, so that lies a little below the middle of the row to make
    // the letters look centred: a row of 15 with a 9-point font puts it 7.5 + 3.24 = 10.74 below
    // the top.
    const double base = y + height * 0.5 + font.Size * 0.36;
    canvas_.Text(row.Name, At(x, width, NameSpan), base, Across(width, NameSpan), font,
                 TAlign::Left, Ink);
    canvas_.Text(row.Category, At(x, width, CategorySpan), base, Across(width, CategorySpan), font,
                 TAlign::Left, Muted);
    canvas_.Text(row.Score, At(x, width, ScoreSpan), base, Across(width, ScoreSpan),
                 TFont{font.Size, true}, TAlign::Right, row.Owed ? Owed : Ink);
    canvas_.Text(row.Points, At(x, width, PointsSpan), base, Across(width, PointsSpan), font,
                 TAlign::Right, Muted);
    canvas_.Text(row.Percent, At(x, width, PercentSpan), base, Across(width, PercentSpan), font,
                 TAlign::Right, Ink);
  }

  // The assignment table and the work owed share what is left of the page, row by row, so that
  // a term of 60 assignments still fits on its one page.
  void DrawAssignmentsAndOwedWork(double y) {
    const std::vector<TAssignmentRow> rows = AssignmentRows();
    const std::vector<TOwedRow> owed = OwedRows();
    constexpr double Title = 18;
    constexpr double HeaderRow = 14;
    constexpr double Gap = 16;
    // More than 30 missing assignments take a fourth column to save height: 30 need 10 rows in
    // three columns, 31 need (31 + 3) / 4 = 8 rows in four.
    const std::size_t owedColumns = owed.size() > 30 ? 4 : 3;
    // With nothing owed one row is still counted, for the line that says so.
    const std::size_t owedRows = owed.empty() ? 1 : (owed.size() + owedColumns - 1) / owedColumns;
    // Two titles, the header row and the gap take 66 points; all the rest is for rows of both
    // tables.
    const double space = Bottom() - y - 2 * Title - HeaderRow - Gap;
    // At least one row, for the line that stands in for an empty table; it also keeps the
    // divisions below from dividing by zero.
    const std::size_t count = std::max<std::size_t>(rows.size(), 1);
    // With 400 points of space, 40 assignments and 2 owed rows, one column would leave 400 / 42,
    // about 9.5 points a row. That is under 12.5, so the table takes two columns of 20 rows.
    const std::size_t columns =
        count > 1 && space / static_cast<double>(count + owedRows) < SingleColumnRow ? 2 : 1;
    const std::size_t tableRows = (count + columns - 1) / columns;
    // Both tables use this one row height. In the example above, 400 / 22 is about 18, which is
    // capped at 15; a fuller page goes below the cap rather than past the foot margin.
    const double row = std::min(FullRow, space / static_cast<double>(tableRows + owedRows));
    // The font follows the row height: a row of 15 would allow 9.6 and is held at 9, while a row
    // of 10 gives 6.4.
    const TFont font{std::min(9.0, row * 0.64), false};

    canvas_.Text("Assignments", left_, y + 11, width_, Heading, TAlign::Left, Accent);
    y += Title;
    constexpr double Gutter = 14;
    const double width =
        (width_ - Gutter * static_cast<double>(columns - 1)) / static_cast<double>(columns);
    const std::pair<std::string_view, TSpan> headings[] = {{"Assignment", NameSpan},
                                                           {"Category", CategorySpan},
                                                           {"Score", ScoreSpan},
                                                           {"Points", PointsSpan},
                                                           {"Percent", PercentSpan}};
    std::vector<std::pair<std::string, double>> titles;
    for (const auto& [heading, span] : headings) {
      titles.emplace_back(std::string(heading), Across(width, span));
    }
    // Measured in bold because the headings are drawn in bold, and at the width of one table
    // column, so that both columns get the same size.
    const TFont titleFont{CommonSize(canvas_, titles, LabelBold), true};
    for (std::size_t k = 0; k < columns; ++k) {
      const double x = left_ + (width + Gutter) * static_cast<double>(k);
      canvas_.Box(x, y, width, HeaderRow, Tint);
      for (const auto& [heading, span] : headings) {
        // The texts go left and the numbers right, each heading as its column.
        const TAlign align = span.From < ScoreSpan.From ? TAlign::Left : TAlign::Right;
        canvas_.Text(heading, At(x, width, span), y + 9.5, Across(width, span), titleFont, align,
                     Muted);
      }
    }
    y += HeaderRow;
    if (rows.empty()) {
      canvas_.Text("No assignments yet this term.", left_ + 6, y + row * 0.7, width_, font,
                   TAlign::Left, Muted);
    }
    // Down the first column, then down the second.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // With 41 assignments tableRows is 21: i = 20 ends the first column and i = 21 starts the
      // second, which is one row shorter. The stripes start afresh too, since they go by r.
      const std::size_t k = i / tableRows;
      const std::size_t r = i % tableRows;
      const double x = left_ + (width + Gutter) * static_cast<double>(k);
      const double ry = y + row * static_cast<double>(r);
      if (r % 2 == 1) canvas_.Box(x, ry, width, row, Stripe);
      DrawAssignmentRow(rows[i], x, ry, width, row, font);
    }
    // Steps past the longer column. For an empty table tableRows is 1, which leaves room for the
    // line drawn in its place.
    y += row * static_cast<double>(tableRows);
    for (std::size_t k = 0; k < columns; ++k) {
      const double x = left_ + (width + Gutter) * static_cast<double>(k);
      canvas_.Line(x, y, x + width, y, 0.5, RuleColour);
    }
    y += Gap;

    canvas_.Text("Missing work", left_, y + 11, width_, Heading, TAlign::Left, Accent);
    y += Title;
    if (owed.empty()) {
      canvas_.Text("Nothing is missing.", left_ + 6, y + row * 0.7, width_, font, TAlign::Left,
                   Ink);
      return;
    }
    const double cell = width_ / static_cast<double>(owedColumns);
    for (std::size_t i = 0; i < owed.size(); ++i) {
      // Filled downwards like the table above: 7 entries in three columns make 3 rows, placed as
      // 3, 3 and 1.
      const std::size_t column = i / owedRows;
      const double x = left_ + cell * static_cast<double>(column);
      const double base =
          y + row * static_cast<double>(i % owedRows) + row * 0.5 + font.Size * 0.36;
      canvas_.Text(owed[i].Name, x + 6, base, cell * 0.62, font, TAlign::Left, Ink);
      // The name starts 6 points into the cell and takes 62% of it; the points end 12 points
      // before the next cell, so they do not touch its name.
      canvas_.Text(owed[i].Points, x + cell * 0.62 + 6, base, cell * 0.38 - 18, font, TAlign::Right,
                   Owed);
    }
  }

  TPdfCanvas& canvas_;
  const TClassRecord& record_;
  int16_t term_;
  int16_t student_;
  const TTermStatistics& statistics_;
  TPageSize size_;
  const std::string& date_;
  double left_;
  double width_;
};

constexpr std::string_view NotMade = "The progress report could not be made";

std::string IsoDate(const std::chrono::year_month_day& date) {
  char text[32];
  // Month and day are padded to two digits, as ISO 8601 asks: 3 February 2026 gives
  // "2026-02-03T00:00:00".
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT00:00:00", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

}  // namespace

std::chrono::year_month_day Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The date is the user's local one, not that of UTC. A tm counts years from 1900 and months from
  // 0, hence the two additions below.
  localtime_r(&now, &local);
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::string ReportDateText(const std::chrono::year_month_day& date) {
  // The day has no leading zero: "5 March 2026".
  return std::to_string(static_cast<unsigned>(date.day())) + " " +
         std::string(MonthName(static_cast<unsigned>(date.month()))) + " " +
         std::to_string(static_cast<int>(date.year()));
}

bool WriteProgressReport(const TClassRecord& record, int16_t term, const TProgressOptions& options,
                         std::ostream& out) {
  // An empty class would give a document without pages, so it is refused before the canvas exists
  // and before a byte reaches the stream. A chosen student is used as given and must be a number
  // that the class has.
  if (!options.Student && record.NumStudents < 1) return false;
  const std::string title =
      "Progress report: " + Utf8(record.ClassName.View()) + ", " + TermName(record, term);
  TPdfCanvas canvas(
      [&out](std::string_view bytes) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
      },
      TPdfInfo{title, "Tallyra", IsoDate(options.Date)});
  // The figures of the whole class are worked out once and shared by all pages; even a report for
  // one student needs them for the class means.
  const TTermStatistics statistics = TermStatistics(record, term);
  const TPageSize size = SizeOf(options.Paper);
  const std::string date = ReportDateText(options.Date);
  // A chosen student is both first and last, so the loop draws that one page; otherwise it runs
  // through the whole class.
  const int16_t first = options.Student.value_or(1);
  const int16_t last = options.Student.value_or(record.NumStudents);
  for (int16_t s = first; s <= last; ++s) {
    TProgressPage(canvas, record, term, s, statistics, size, date).Draw();
  }
  // Finish sends the end of the document to the stream, so the flush has to follow it. Its result
  // covers the drawing and the sink; the stream's state adds a failure of the flush.
  const bool finished = canvas.Finish();
  out.flush();
  return finished && static_cast<bool>(out);
}

bool SaveProgressReport(TClassHost& host, const TClassRecord& record, int16_t term,
                        const TProgressOptions& options, const std::string& path) {
  std::ostringstream pdf;
  if (!WriteProgressReport(record, term, options, pdf)) {
    host.ShowErrorBox(NotMade);
    return false;
  }
  const std::string bytes = pdf.str();
  // The whole PDF is a single record, its size the number of bytes, so one Write stores it all.
  TRecordFile file(bytes.size());
  file.Assign(path);
  // The steps run without checks in between: after a failure the code stays pending, the later
  // steps do nothing, and CheckIOError reports it once. An old file at the path keeps its content
  // unless the whole write succeeds.
  file.Rewrite();
  file.Write(bytes.data());
  file.Close();
  return !CheckIOError(host);
}

bool SaveProgressReports(TClassHost& host, const TClassRecord& record, int16_t term,
                         const TProgressOptions& options, const std::string& folder,
                         const std::function<void(const std::string& path)>& starting) {
  // The callback hears each path before work on it begins, so after a failure the last path it got
  // is the one concerned. It is called without a test and must not be empty.
  starting(folder);
  // Only the last folder of the path is made, so its parent must be there already. A folder that
  // exists is used as it is; other errors become a pending code and are reported as file errors
  // are.
  if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
    SetIOResult(IOCodeFromCreateErrno(errno));
    CheckIOError(host);
    return false;
  }
  // Names are made for the whole class even when one student is chosen, so a student's file is
  // called the same either way. Student s has the name at index s - 1.
  const std::vector<std::string> names = StudentFileNames(record, ".pdf");
  const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    if (options.Student && *options.Student != s) continue;
    const std::string path = prefix + names[static_cast<std::size_t>(s - 1)];
    starting(path);
    // Each file gets a copy of the options with its own student set; without that, every file
    // would hold the whole class.
    TProgressOptions one = options;
    one.Student = s;
    // The first failure ends the run, and the files saved before it stay.
    if (!SaveProgressReport(host, record, term, one, path)) return false;
  }
  return true;
}

bool PrintProgressReport(TClassHost& host, const TClassRecord& record, int16_t term,
                         const TProgressOptions& options) {
  std::ostringstream pdf;
  // Only a failure to make the document is reported here; PrintDocument reports the printer's own
  // errors, so the user sees one message for either.
  if (!WriteProgressReport(record, term, options, pdf)) {
    host.ShowErrorBox(NotMade);
    return false;
  }
  return PrintDocument(host, pdf.str());
}
