// A PDF document drawn page by page: text in one sans-serif family, measured so that nothing is
// ever cut, lines and filled boxes. It is the one place that knows the PDF library (cairo), which
// embeds the subset of the font that the text uses and keeps it searchable. Lengths are in
// points, 1/72 inch, from the top left corner of the page; text is UTF-8.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TColour {
  double Red = 0;
  double Green = 0;
  double Blue = 0;
};

enum class TAlign { Left, Right, Centre };

struct TFont {
  double Size = 10;
  bool Bold = false;
};

struct TPdfInfo {
  std::string Title;
  std::string Creator;
  // ISO 8601, "2026-12-22T00:00:00", so that the same class on the same day gives the same file.
  std::string Created;
};

class TPdfCanvas {
 public:
  // Takes the document's bytes as they are made; false stops the document.
  using TSink = std::function<bool(std::string_view bytes)>;

  TPdfCanvas(TSink sink, const TPdfInfo& info);
  ~TPdfCanvas();
  TPdfCanvas(const TPdfCanvas&) = delete;
  TPdfCanvas& operator=(const TPdfCanvas&) = delete;

  // Starts the next page, of its own size, with an entry in the document's outline.
  void BeginPage(double width, double height, std::string_view outlineEntry);
  void EndPage();

  double TextWidth(std::string_view text, const TFont& font);
  // Text with its baseline at y, placed in the span from x of `width` as `align` says. A text
  // wider than its span is drawn smaller until it fits: a name is shown whole or not at all.
  void Text(std::string_view text, double x, double y, double width, const TFont& font,
            TAlign align, const TColour& colour);
  // The text broken at blanks into lines no wider than `width`; a word wider than that has a
  // line of its own.
  std::vector<std::string> Wrap(std::string_view text, double width, const TFont& font);
  void Box(double x, double y, double width, double height, const TColour& fill);
  void Line(double x1, double y1, double x2, double y2, double thickness, const TColour& colour);

  // Ends the document; whether every byte of it reached the sink and the library had no error.
  [[nodiscard]] bool Finish();

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};
