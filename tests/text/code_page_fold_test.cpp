#include "text/code_page_fold.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/code_page.h"

namespace {

TEST(CodePageFold, LettersTheCodePageLacksFoldToTheNearest) {
  struct Case {
    const char* Utf8;
    const char* Bytes;     // in the code page
    char32_t FirstFolded;  // 0: nothing folded
  };
  const Case cases[] = {
      {"Wiśniewski, Łukasz", "Wisniewski, Lukasz", U'ś'},
      {"Ó Briain, Seán", "O Briain, Se\xA0n", U'Ó'},  // á is the code page's, and so is its case
      {"Őry, Lőrinc", "\x99ry, L\x94rinc", U'Ő'},     // the double acute as the diaeresis
      {"Nguyễn, Thị", "Nguy\x88n, Thi", U'ễ'},        // the circumflex kept, the tilde not
      {"Ǻsa, Ǘ", "\x8Fsa, \x9A", U'Ǻ'},               // a ring kept under an acute, a diaeresis too
      {"Ørsted, Bjørn", "Orsted, Bjorn", U'Ø'},       // letters with a stroke
      {"Đorđević, Ħal", "Dordevic, Hal", U'Đ'},
      {"Żak, Řezáč, Țară",
       "Zak, Rez\xA0"
       "c, Tara",
       U'Ż'},
      {"O’Neill, Jean‑Luc", "O'Neill, Jean-Luc", U'’'},
      {"Müller, Straße, Ñandú",
       "M\x81ller, Stra\xE1"
       "e, \xA5"
       "and\xA3",
       0},
      {"Jose\u0301, n\u0303", "Jos\x82, \xA4", 0},  // combining marks the code page has whole
      {"S\u0301ami", "Sami", U'Ś'},
      {"n\u0303\u0301", "\xA4", U'\u0301'},  // no letter carries both: the mark that went
  };
  for (const Case& c : cases) {
    const TFoldedText folded = FoldToCodePage(c.Utf8);
    EXPECT_EQ(folded.Text, c.Bytes) << c.Utf8;
    EXPECT_EQ(folded.FirstFolded, c.FirstFolded) << c.Utf8;
    EXPECT_FALSE(folded.Misfit) << c.Utf8;
  }
}

TEST(CodePageFold, WhatHasNoNearestLetter) {
  struct Case {
    const char* Utf8;
    const char* Bytes;
    char32_t Misfit;
    bool NotUtf8;
  };
  const Case cases[] = {
      {"Иван, Ś", "????, S", U'И', false},  // another script; the rest is still folded
      {"Œuvre", "?uvre", U'Œ', false},      // a ligature is two letters, not one
      {"5 €", "5 ?", U'€', false},
      {"\u0301a", "?a", U'\u0301', false},  // a mark without a letter
      {"a\u0301\u0301\u0301\u0301\u0301", "?", U'a', false},
      {"Caf\xE9 \xC5\x9B", "Caf? s", 0xE9, true},
  };
  for (const Case& c : cases) {
    const TFoldedText folded = FoldToCodePage(c.Utf8);
    EXPECT_EQ(folded.Text, c.Bytes) << c.Utf8;
    ASSERT_TRUE(folded.Misfit) << c.Utf8;
    EXPECT_EQ(folded.Misfit->Ch, c.Misfit) << c.Utf8;
    EXPECT_EQ(folded.Misfit->NotUtf8, c.NotUtf8) << c.Utf8;
  }
}

// One character, as a key brings it.
TEST(CodePageFold, NearestByteOfOneCharacter) {
  struct Case {
    char32_t Ch;
    std::optional<uint8_t> Byte;
  };
  const Case cases[] = {
      {U'ś', 's'},          {U'Ł', 'L'},          {U'ő', 0x94},
      {U'Ű', 0x9A},         {U'é', 0x82},         {U'à', 0x85},
      {U'À', 'A'},          {U'ø', 'o'},          {U'\u0301', std::nullopt},
      {U'Ж', std::nullopt}, {U'€', std::nullopt}, {U'Œ', std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestCodePageByte(c.Ch), c.Byte) << int(c.Ch);
}

// A character the code page has is never folded, whatever Unicode says it decomposes into.
TEST(CodePageFold, TheCodePagesOwnCharactersStay) {
  for (int b = 0x20; b < 0x100; ++b) {
    const char32_t ch = CodePageToUnicode(static_cast<uint8_t>(b));
    std::string utf8;
    AppendUtf8(utf8, ch);
    const TFoldedText folded = FoldToCodePage(utf8);
    EXPECT_EQ(folded.Text, std::string(1, static_cast<char>(b))) << b;
    EXPECT_EQ(folded.FirstFolded, 0u) << b;
    EXPECT_EQ(NearestCodePageByte(ch), b) << b;
  }
}

}  // namespace
