/*
 * Draws a PDF through cairo and passes its bytes to the caller's sink as they are made. The
 * constructor sets up a surface, a context and two font faces in one shared state; each page runs
 * from BeginPage through the drawing calls to EndPage, and Finish ends the document and says
 * whether it succeeded. Measuring and drawing share the context, so the text methods set their
 * font first and do not rely on what an earlier call left. After Finish the context is gone, and
 * nothing more may be drawn or measured.
 */
#include "reports/pdf_canvas.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace {

// DejaVu Sans has every character of the DOS code page, box lines and faces included.
constexpr const char* FontFamily = "DejaVu Sans";

// cairo and fontconfig keep the fonts they found for the whole run. Handed back when the
// program ends, they do not show as leaks to the sanitizer build's leak check.
void ReleaseFontCachesAtExit() {
  // The static is initialised once, so many canvases still register one handler. cairo lets go
  // first, because its cached fonts hold fontconfig objects that FcFini expects to be released.
  static const bool Registered = std::atexit(+[] {
                                   cairo_debug_reset_static_data();
                                   FcFini();
                                 }) == 0;
  static_cast<void>(Registered);
}

}  // namespace

struct TPdfCanvas::TState {
  TSink Sink;
  bool SinkFailed = false;
  cairo_surface_t* Surface = nullptr;
  cairo_t* Context = nullptr;
  cairo_font_face_t* Regular = nullptr;
  cairo_font_face_t* Bold = nullptr;
  int Pages = 0;

  // A sink that fails is given nothing more, but cairo is told that all went: cairo 1.16 can
  // crash while it finishes a document whose writes it saw fail.
  static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length) {
    // The closure is the address of the heap state, which stays the same for as long as the
    // surface can write.
    auto* state = static_cast<TState*>(closure);
    const std::string_view bytes(reinterpret_cast<const char*>(data), length);
    if (!state->SinkFailed && !state->Sink(bytes)) state->SinkFailed = true;
    return CAIRO_STATUS_SUCCESS;
  }

  void UseFont(const TFont& font) const {
    cairo_set_font_face(Context, font.Bold ? Bold : Regular);
    cairo_set_font_size(Context, font.Size);
  }

  // cairo needs a zero at the end, which a view does not promise, hence the copy. The advance,
  // unlike the inked width, also counts blanks at the ends.
  double Advance(std::string_view text) const {
    const std::string terminated(text);
    cairo_text_extents_t extents;
    cairo_text_extents(Context, terminated.c_str(), &extents);
    return extents.x_advance;
  }

  // Called by Finish and again by the destructor; the null pointers make the second call do
  // nothing.
  void Release() {
    if (Context != nullptr) cairo_destroy(Context);
    if (Surface != nullptr) cairo_surface_destroy(Surface);
    if (Regular != nullptr) cairo_font_face_destroy(Regular);
    if (Bold != nullptr) cairo_font_face_destroy(Bold);
    Context = nullptr;
    Surface = nullptr;
    Regular = nullptr;
    Bold = nullptr;
  }
};

TPdfCanvas::TPdfCanvas(TSink sink, const TPdfInfo& info) : state_(std::make_unique<TState>()) {
  ReleaseFontCachesAtExit();
  state_->Sink = std::move(sink);
  // The first page sets its own size before anything is drawn on it.
  state_->Surface = cairo_pdf_surface_create_for_stream(TState::Write, state_.get(), 1, 1);
  cairo_pdf_surface_set_metadata(state_->Surface, CAIRO_PDF_METADATA_TITLE, info.Title.c_str());
  cairo_pdf_surface_set_metadata(state_->Surface, CAIRO_PDF_METADATA_CREATOR, info.Creator.c_str());
  cairo_pdf_surface_set_metadata(state_->Surface, CAIRO_PDF_METADATA_CREATE_DATE,
                                 info.Created.c_str());
  state_->Context = cairo_create(state_->Surface);
  state_->Regular =
      cairo_toy_font_face_create(FontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  state_->Bold =
      cairo_toy_font_face_create(FontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
}

// Destroying a surface that was never finished finishes it, which can still call the sink. So this
// runs while the state is alive, and whatever the sink refers to must outlive the canvas.
TPdfCanvas::~TPdfCanvas() {
  state_->Release();
}

void TPdfCanvas::BeginPage(double width, double height, std::string_view outlineEntry) {
  cairo_pdf_surface_set_size(state_->Surface, width, height);
  ++state_->Pages;
  const std::string entry(outlineEntry);
  // cairo numbers pages from 1, so the count is raised before the link is made: the first page
  // gets "page=1".
  const std::string link = "page=" + std::to_string(state_->Pages);
  cairo_pdf_surface_add_outline(state_->Surface, CAIRO_PDF_OUTLINE_ROOT, entry.c_str(),
                                link.c_str(), static_cast<cairo_pdf_outline_flags_t>(0));
}

void TPdfCanvas::EndPage() {
  cairo_show_page(state_->Context);
}

double TPdfCanvas::TextWidth(std::string_view text, const TFont& font) {
  state_->UseFont(font);
  return state_->Advance(text);
}

void TPdfCanvas::Text(std::string_view text, double x, double y, double width, const TFont& font,
                      TAlign align, const TColour& colour) {
  TFont fitted = font;
  state_->UseFont(fitted);
  double advance = state_->Advance(text);
  // A 10-point text 250 wide in a span of 200 is set at 10 * 200 / 250 = 8 points, then measured
  // again for the placing below.
  if (advance > width && advance > 0) {
    fitted.Size = font.Size * width / advance;
    state_->UseFont(fitted);
    advance = state_->Advance(text);
  }
  // A text 60 wide in a span of 100 from x = 50 starts at 50 for left, 90 for right and 70 for
  // centre.
  const double left = align == TAlign::Left    ? x
                      : align == TAlign::Right ? x + width - advance
                                               : x + (width - advance) / 2;
  const std::string terminated(text);
  cairo_set_source_rgb(state_->Context, colour.Red, colour.Green, colour.Blue);
  cairo_move_to(state_->Context, left, y);
  cairo_show_text(state_->Context, terminated.c_str());
}

std::vector<std::string> TPdfCanvas::Wrap(std::string_view text, double width, const TFont& font) {
  state_->UseFont(font);
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    start = end + 1;
    // Blanks in a row make empty words, so they shrink to one, and a text of blanks alone gives no
    // lines.
    if (word.empty()) continue;
    const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
    // Only a line that holds something is closed here, so an overlong word is still taken in and
    // no empty line comes out.
    if (!line.empty() && state_->Advance(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void TPdfCanvas::Box(double x, double y, double width, double height, const TColour& fill) {
  cairo_set_source_rgb(state_->Context, fill.Red, fill.Green, fill.Blue);
  cairo_rectangle(state_->Context, x, y, width, height);
  cairo_fill(state_->Context);
}

void TPdfCanvas::Line(double x1, double y1, double x2, double y2, double thickness,
                      const TColour& colour) {
  cairo_set_source_rgb(state_->Context, colour.Red, colour.Green, colour.Blue);
  cairo_set_line_width(state_->Context, thickness);
  cairo_move_to(state_->Context, x1, y1);
  cairo_line_to(state_->Context, x2, y2);
  cairo_stroke(state_->Context);
}

bool TPdfCanvas::Finish() {
  // The context keeps the first drawing error, so its status has to be read before it is
  // destroyed.
  const bool drawn = cairo_status(state_->Context) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(state_->Context);
  state_->Context = nullptr;
  // Finishing writes the end of the document through the sink, so the surface's status and
  // SinkFailed count only after it.
  cairo_surface_finish(state_->Surface);
  const bool written = cairo_surface_status(state_->Surface) == CAIRO_STATUS_SUCCESS;
  state_->Release();
  return drawn && written && !state_->SinkFailed;
}
