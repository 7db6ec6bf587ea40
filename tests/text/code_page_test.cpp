#include "text/code_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(CodePage, EveryByteHasItsOwnCharacterAndBack) {
  std::set<char32_t> seen;
  for (int b = 1; b < 256; ++b) {
    const char32_t ch = CodePageToUnicode(static_cast<uint8_t>(b));
    EXPECT_TRUE(seen.insert(ch).second) << "byte " << b;
    EXPECT_EQ(UnicodeToCodePage(ch), b) << "byte " << b;
  }
  EXPECT_EQ(CodePageToUnicode(0x00), U' ');
}

TEST(CodePage, GlyphsOfTheScreen) {
  struct Case {
    uint8_t Byte;
    char32_t Ch;
  };
  const Case cases[] = {
      {0x01, U'☺'}, {0x0D, U'♪'}, {0x18, U'↑'}, {0x1F, U'▼'}, {0x41, U'A'}, {0x7F, U'⌂'},
      {0x81, U'ü'}, {0x82, U'é'}, {0x9E, U'₧'}, {0xB0, U'░'}, {0xB3, U'│'}, {0xC9, U'╔'},
      {0xCD, U'═'}, {0xDB, U'█'}, {0xE1, U'ß'}, {0xE6, U'µ'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePageToUnicode(c.Byte), c.Ch) << int{c.Byte};
}

TEST(CodePage, CharactersOutsideTheCodePage) {
  EXPECT_EQ(UnicodeToCodePage(U'€'), std::nullopt);
  EXPECT_EQ(UnicodeToCodePage(U'Œ'), std::nullopt);
  EXPECT_EQ(UnicodeToCodePage(U'\U0001F600'), std::nullopt);
  EXPECT_EQ(UnicodeToCodePage(U'\r'), 0x0D);
  EXPECT_EQ(UnicodeToCodePage(U'β'), 0xE1);
}

// Nothing of a text acts on a terminal: every control byte comes out as its picture.
TEST(CodePage, TextAsTheScreenShowsIt) {
  EXPECT_EQ(CodePageGlyphsToUtf8("M\x81ller, Zo\x89\r\n\x0C"), "Müller, Zoë♪◙♀");
  EXPECT_EQ(CodePageGlyphsToUtf8("\xC9\xCD\xBB"), "╔═╗");
  EXPECT_EQ(CodePageGlyphsToUtf8(std::string("\x11\xFE\x10\x1B[2J\x7F\x00", 9)), "◄■►←[2J⌂ ");
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string shown = CodePageGlyphsToUtf8(all);
  for (const char c : shown) EXPECT_FALSE(c >= 0 && c < 0x20) << "a control byte in the text";
  EXPECT_EQ(Utf8ToCodePage(shown), all);
}

// UTF-8 from elsewhere, a roster's name, shown whole but with nothing in it that acts on a
// terminal.
TEST(CodePage, Utf8WithControlPictures) {
  struct Case {
    const char* Utf8;
    const char* Shown;
  };
  const Case cases[] = {
      {"Wiśniewski, Łukasz", "Wiśniewski, Łukasz"},
      {"Smith \x1B[2J\x7F", "Smith ←[2J⌂"},
      {"Two\nLines\t", "Two◙Lines○"},
      {"\xC2\x9B"
       "2J",
       "\uFFFD"
       "2J"},  // the one-character CSI of the upper controls
      {"Caf\xE9", "Caf\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8WithControlPictures(c.Utf8), c.Shown) << c.Utf8;
}

TEST(CodePage, Utf8ToTheCodePage) {
  struct Case {
    const char* Utf8;
    const char* Bytes;
  };
  const Case cases[] = {
      {"Müller, Zoë", "M\x81ller, Zo\x89"},
      {"Ñandú",
       "\xA5"
       "and\xA3"},
      {"5 €", "5 ?"},
      {"\xF0\x9F\x98\x80!", "?!"},  // a character beyond the code page, four bytes long
      {"a\xC3", "a?"},              // cut short
      {"\xC0\xAF", "??"},           // overlong
      {"\xED\xA0\x80", "???"},      // a surrogate
      {"\xC3x", "?x"},              // the next character survives a broken one
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCodePage(c.Utf8), c.Bytes) << c.Utf8;
}

// Text that must go into the code page whole is told what keeps it from there: a character the
// code page lacks, or a byte that is no UTF-8, whichever comes first.
TEST(CodePage, FirstMisfitOfUtf8Text) {
  struct Case {
    const char* Utf8;
    char32_t Ch;  // 0: the text fits
    bool NotUtf8;
  };
  const Case cases[] = {
      {"Müller, Zoë", 0, false}, {"", 0, false},
      {"line\r\nend", 0, false}, {"Nguyễn €", U'ễ', false},
      {"Ab\xE9 €", 0xE9, true},  {"\xF0\x9F\x98\x80", U'\U0001F600', false},
      {"a\xC3", 0xC3, true},     {"\xED\xA0\x80", 0xED, true},
  };
  for (const Case& c : cases) {
    const std::optional<TCodePageMisfit> misfit = FirstCodePageMisfit(c.Utf8);
    if (c.Ch == 0) {
      EXPECT_FALSE(misfit.has_value()) << c.Utf8;
      continue;
    }
    ASSERT_TRUE(misfit.has_value()) << c.Utf8;
    EXPECT_EQ(misfit->Ch, c.Ch) << c.Utf8;
    EXPECT_EQ(misfit->NotUtf8, c.NotUtf8) << c.Utf8;
  }
}

}  // namespace
