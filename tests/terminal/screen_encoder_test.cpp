// The screen encoder's bytes played on a small ECMA-48 terminal of the test's own: whatever the
// frames, the terminal ends up showing the next frame, cell for cell in its colours and
// attributes, with the cursor on the caret, shown or hidden.
#include "terminal/screen_encoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "terminal/cell_colours.h"
#include "text/code_page.h"

namespace {

// What an xterm does with the sequences the encoder may send: cursor moves, SGR, CR, LF,
// backspace, UTF-8 text with the wrap of its last column pending, and showing the cursor.
class TTinyTerminal {
 public:
  struct TGlyph {
    // A cell starts as a question mark, which Random never draws, so a cell that was never written
    // can be told from one that was.
    char32_t Ch = U'?';
    TCellLook Look;  // colours and attributes; Hidden is never set here
  };

  explicit TTinyTerminal(TPoint size) : size_(size), cells_(static_cast<size_t>(size.x * size.y)) {}

  // Cells, cursor and look stay as they are between calls, so each frame's bytes are judged on top
  // of what the frames before left behind.
  void Play(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size();) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (b == 0x1B) {
        ASSERT_LT(i + 1, bytes.size());
        ASSERT_EQ(bytes[i + 1], '[') << "at " << i;
        // Parameters run up to the first byte from 0x40 to 0x7E, which is the final one: ESC [
        // 5;12H calls Control with "5;12" and 'H'.
        size_t end = i + 2;
        while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
        ASSERT_LT(end, bytes.size());
        Control(bytes.substr(i + 2, end - i - 2), bytes[end]);
        i = end + 1;
      } else if (b == '\r') {
        cursor_.x = 0;
        ++i;
      } else if (b == '\n') {
        // With a wrap pending the cursor stands one past the last column; a line feed drops the
        // wrap and goes down from the last column itself.
        cursor_.x = std::min(cursor_.x, size_.x - 1);
        ASSERT_LT(cursor_.y + 1, size_.y) << "a line feed on the last row scrolls";
        ++cursor_.y;
        ++i;
      } else if (b == '\b') {
        // The inner clamp comes first: at width 80 with a wrap pending, x goes from 80 to 79 and
        // then to 78, as on a terminal whose cursor really stands on column 79.
        cursor_.x = std::max(std::min(cursor_.x, size_.x - 1) - 1, 0);
        ++i;
      } else {
        // The lead byte gives the length and keeps its low bits: E2 96 92 has length 3, starts as
        // 2, becomes 0x96 and then 0x2592.
        const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        char32_t ch = length == 1 ? b : b & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) ch = (ch << 6) | (bytes[i + k] & 0x3F);
        Write(ch);
        i += static_cast<size_t>(length);
      }
    }
  }

  const TGlyph& At(int x, int y) const { return cells_[static_cast<size_t>(y * size_.x + x)]; }
  // While a wrap is pending the cursor is reported on the last column, where a terminal shows it.
  TPoint Cursor() const { return {std::min(cursor_.x, size_.x - 1), cursor_.y}; }
  bool CursorShown() const { return shown_; }

 private:
  void Write(char32_t ch) {
    if (cursor_.x == size_.x) {
      // The wrap pending from the last column.
      ASSERT_LT(cursor_.y + 1, size_.y) << "writing past the last cell scrolls";
      cursor_ = {0, cursor_.y + 1};
    }
    TGlyph& g = cells_[static_cast<size_t>(cursor_.y * size_.x + cursor_.x)];
    g.Ch = ch;
    g.Look = sgr_;
    // After the last column x equals the width and stays so; only the next character wraps, so
    // filling the last cell of the screen does not scroll.
    ++cursor_.x;
  }

  void Control(const std::string& parameters, char final) {
    if (!parameters.empty() && parameters[0] == '?') {
      // Of the private modes only 25, the cursor's, is followed; "?12l" passes without effect,
      // while "?12;25h" shows the cursor.
      if (parameters.find("25") != std::string::npos) shown_ = final == 'h';
      return;
    }
    // The list starts with one zero, so an empty parameter string still gives one value and a bare
    // ESC [ m resets the look.
    std::vector<int> p(1, 0);
    for (const char c : parameters) {
      if (c == ';') {
        p.push_back(0);
      } else {
        p.back() = p.back() * 10 + (c - '0');
      }
    }
    // A parameter that is absent or zero counts as 1, the default of the cursor moves; a bare ESC
    // [ H therefore goes to the top left cell.
    const auto at = [&](size_t k) { return k < p.size() && p[k] > 0 ? p[k] : 1; };
    switch (final) {
      case 'H':
        // The row comes first and both count from 1: "5;12" puts the cursor at x 11, y 4.
        cursor_ = {at(1) - 1, at(0) - 1};
        break;
      case 'C':
        cursor_.x = std::min(std::min(cursor_.x, size_.x - 1) + at(0), size_.x - 1);
        break;
      case 'D':
        cursor_.x = std::max(std::min(cursor_.x, size_.x - 1) - at(0), 0);
        break;
      case 'm':
        // The raw values are used here and not at(), since zero means reset in this sequence and
        // must not turn into 1, which is bold.
        for (const int v : p) Sgr(v);
        break;
      default:
        ADD_FAILURE() << "a sequence the encoder does not send: " << parameters << final;
    }
  }

  // Any parameter outside these ranges fails the test, so a new one in the encoder has to be
  // taught here first. The bright ranges land on 8 to 15: 94 gives foreground 12, 103 gives
  // background 11.
  void Sgr(int v) {
    if (v == 0) {
      sgr_ = TCellLook{};
    } else if (v == 1 || v == 22) {
      sgr_.Bold = v == 1;
    } else if (v == 7 || v == 27) {
      sgr_.Reverse = v == 7;
    } else if (v == 4 || v == 24) {
      sgr_.Underline = v == 4;
    } else if (v >= 30 && v <= 37) {
      sgr_.Foreground = v - 30;
    } else if (v >= 90 && v <= 97) {
      sgr_.Foreground = v - 90 + 8;
    } else if (v >= 40 && v <= 47) {
      sgr_.Background = v - 40;
    } else if (v >= 100 && v <= 107) {
      sgr_.Background = v - 100 + 8;
    } else {
      ADD_FAILURE() << "an SGR parameter the encoder does not send: " << v;
    }
  }

  TPoint size_;
  std::vector<TGlyph> cells_;
  // x runs from 0 to the width inclusive; the width itself means that a wrap is pending.
  TPoint cursor_{0, 0};
  TCellLook sgr_;
  // Hidden at first, so a first frame with a visible caret has to show the cursor itself to pass.
  bool shown_ = false;
};

// One string to hide the cursor and two to show it, steady or blinking. Each holds mode 25, which
// Control looks for; the two that show it look the same to this terminal.
const TCursorStrings XtermCursor = {"\x1b[?25l", "\x1b[?12l\x1b[?25h", "\x1b[?12;25h"};

// Whether the terminal shows `screen` as the encoder's depth renders it.
testing::AssertionResult Shows(const TTinyTerminal& term, const TScreen& screen, TColourDepth depth,
                               TPoint size) {
  for (int y = 0; y < std::min(size.y, screen.Height()); ++y) {
    for (int x = 0; x < std::min(size.x, screen.Width()); ++x) {
      TCellLook want = LookOf(screen.At(x, y), depth, screen.GreyShades);
      // A hidden cell is expected as a blank, since the terminal here keeps no hidden attribute.
      const char32_t ch = want.Hidden ? U' ' : CodePageToUnicode(screen.At(x, y).Ch);
      const TTinyTerminal::TGlyph& got = term.At(x, y);
      if (depth == TColourDepth::None) {
        // Without colours the terminal's own are taken over as wanted, so that only the character
        // and the other attributes decide.
        want.Foreground = got.Look.Foreground;
        want.Background = got.Look.Background;
      }
      want.Hidden = false;
      if (got.Ch != ch || !(got.Look == want)) {
        return testing::AssertionFailure()
               << "cell " << x << "," << y << ": U+" << std::hex << static_cast<uint32_t>(got.Ch)
               << " instead of U+" << static_cast<uint32_t>(ch);
      }
    }
  }
  if (term.Cursor() != screen.Caret.Where) {
    return testing::AssertionFailure()
           << "the cursor at " << term.Cursor().x << "," << term.Cursor().y;
  }
  if (term.CursorShown() != screen.Caret.Visible) {
    return testing::AssertionFailure()
           << "the cursor " << (screen.Caret.Visible ? "hidden" : "shown");
  }
  return testing::AssertionSuccess();
}

// A screen of random cells from a small choice, so that runs and gaps of every length come.
TScreen Random(std::mt19937& random, TPoint size, const std::vector<uint8_t>& attributes) {
  TScreen screen(size);
  // 0x07 and 0x10 would be control codes if sent as plain bytes; Shows expects the characters the
  // code page gives for them.
  const uint8_t glyphs[] = {' ', 'a', 'Z', 0xB0, 0xC4, 0xBA, 0x10, 0x07};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      screen.At(x, y) = {glyphs[random() % std::size(glyphs)],
                         attributes[random() % attributes.size()],
                         static_cast<uint8_t>(random() % 4)};
    }
  }
  // The caret stays inside the screen. Values in braces are drawn from left to right, so a seed
  // gives the same screen with every compiler.
  screen.Caret = {{static_cast<int>(random() % size.x), static_cast<int>(random() % size.y)},
                  random() % 2 == 0,
                  random() % 3 == 0};
  return screen;
}

// Changes a share of the cells, in clusters, the caret with them.
TScreen Changed(std::mt19937& random, const TScreen& from, int changes,
                const std::vector<uint8_t>& attributes) {
  // The copy carries GreyShades along, which Random does not set; without it the later frames of
  // the grey cases would be compared in the wrong look.
  TScreen next = from;
  const TScreen other = Random(random, from.Size(), attributes);
  for (int k = 0; k < changes; ++k) {
    const int x = static_cast<int>(random() % from.Width());
    const int y = static_cast<int>(random() % from.Height());
    const int run = 1 + static_cast<int>(random() % 6);
    // A run has one to six cells and is cut at the row's end; a cell taken from the other screen
    // may happen to equal the old one.
    for (int i = x; i < std::min(x + run, from.Width()); ++i) next.At(i, y) = other.At(i, y);
  }
  next.Caret = other.Caret;
  return next;
}

struct TEncoderCase {
  const char* What;
  TColourDepth Depth;
  bool Grey;
  std::vector<uint8_t> Attributes;
  TPoint Size;
};

TEST(ScreenEncoder, EveryFrameEndsUpOnTheTerminalAsItIs) {
  const TEncoderCase cases[] = {
      {"sixteen colours",
       TColourDepth::Sixteen,
       false,
       {0x17, 0x1F, 0x71, 0x3E, 0x08, 0xCF},
       {80, 25}},
      {"eight colours", TColourDepth::Eight, false, {0x17, 0x1F, 0x71, 0x3E, 0x0F}, {37, 9}},
      {"shades of grey", TColourDepth::Sixteen, true, {0x70, 0x7F, 0x07, 0x0F, 0x78}, {40, 12}},
      {"no colours", TColourDepth::None, true, {0x70, 0x07, 0x0F, 0x01, 0x78}, {30, 10}},
      {"the width of a large window", TColourDepth::Sixteen, false, {0x17, 0x1E, 0x71}, {200, 6}},
  };
  for (const TEncoderCase& c : cases) {
    SCOPED_TRACE(c.What);
    // The fixed seed makes a failing frame number come up again in the next run.
    std::mt19937 random(20);
    // One encoder and one terminal live through all 201 frames of a case, so a wrong idea in the
    // encoder of the cursor or look left behind shows up in a later frame.
    TScreenEncoder encoder(c.Depth, XtermCursor, true);
    TTinyTerminal term(c.Size);
    TScreen held = Random(random, c.Size, c.Attributes);
    held.GreyShades = c.Grey;
    std::string bytes;
    encoder.Frame(nullptr, held, c.Size, bytes);
    term.Play(bytes);
    ASSERT_TRUE(Shows(term, held, c.Depth, c.Size)) << "the first frame";
    for (int frame = 0; frame < 200; ++frame) {
      // The number of runs goes from 1 to 40 and starts over, so nearly unchanged frames alternate
      // with heavily changed ones.
      TScreen next = Changed(random, held, 1 + frame % 40, c.Attributes);
      bytes.clear();
      encoder.Frame(&held, next, c.Size, bytes);
      term.Play(bytes);
      ASSERT_TRUE(Shows(term, next, c.Depth, c.Size)) << "frame " << frame;
      held = next;
    }
  }
}

TEST(ScreenEncoder, AnUnchangedFrameSendsNothing) {
  std::mt19937 random(3);
  const TScreen screen = Random(random, {80, 25}, {0x17, 0x71});
  TScreenEncoder encoder(TColourDepth::Sixteen, XtermCursor, true);
  std::string bytes;
  encoder.Frame(nullptr, screen, {80, 25}, bytes);
  // Only the bytes of the second call are judged; the first one has to send the whole screen.
  bytes.clear();
  encoder.Frame(&screen, screen, {80, 25}, bytes);
  EXPECT_EQ(bytes, "");
}

// After a change of size the terminal's cells are unknown; a screen larger than the terminal
// (composed before the program heard of the change) is cut, and the last cell of a terminal
// that would scroll on it is left alone.
TEST(ScreenEncoder, FramesOfAnotherSizeThanTheTerminal) {
  std::mt19937 random(5);
  const std::vector<uint8_t> attributes = {0x17, 0x71, 0x1E};
  for (const bool wraps : {true, false}) {
    TScreenEncoder encoder(TColourDepth::Sixteen, XtermCursor, wraps);
    TTinyTerminal small({30, 8});
    TScreen large = Random(random, {40, 10}, attributes);
    // Random may put the caret anywhere in 40 x 10; it has to lie within the 30 x 8 terminal for
    // Shows to find the cursor on it.
    large.Caret.Where = {5, 5};
    std::string bytes;
    encoder.Frame(nullptr, large, {30, 8}, bytes);
    small.Play(bytes);
    if (wraps) {
      EXPECT_TRUE(Shows(small, large, TColourDepth::Sixteen, {30, 8}));
    } else {
      // (29,7) is the last cell of 30 x 8, and the question mark there means that nothing was
      // written to it.
      EXPECT_EQ(small.At(29, 7).Ch, U'?');
    }
  }
}

}  // namespace
