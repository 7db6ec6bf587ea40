// DOS code page 437, the character set of every text in a class file, on screen and on paper,
// against Unicode, in which a Linux terminal and a print spooler take their text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The character a byte shows on a DOS screen: 0x01..0x1F and 0x7F are the faces, suits, arrows
// and the house, 0x00 a blank, 0xB0..0xDF the shades and box lines.
char32_t CodePageToUnicode(uint8_t byte);
// The byte that shows a character, or none when the code page has no such character. The
// controls U+0000..U+001F and U+007F give their own bytes.
std::optional<uint8_t> UnicodeToCodePage(char32_t ch);

// Text in the code page as UTF-8 the way the screen shows it: the control bytes as their
// pictures (arrows, faces, the house), so nothing of it acts on a terminal.
std::string CodePageGlyphsToUtf8(std::string_view text);
// UTF-8 text in the code page; a character the code page lacks, or a byte that is not UTF-8,
// becomes "?".
std::string Utf8ToCodePage(std::string_view text);

// UTF-8 text as a terminal may show it: every control character as the picture the code page
// shows for its byte, a control of the upper half (U+0080..U+009F) and a byte that is not UTF-8
// as U+FFFD, so that nothing of it acts on a terminal; every other character as it is.
std::string Utf8WithControlPictures(std::string_view text);

// Decodes the character at `pos` and moves past it; an ill-formed sequence (overlong, a
// surrogate, beyond U+10FFFF, cut short) gives none and moves past its first byte only.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t ch);

// What keeps UTF-8 text from going into the code page whole: the first character the code page
// has no byte for, or the first byte that is not UTF-8.
struct TCodePageMisfit {
  char32_t Ch = 0;  // the character, or the stray byte
  bool NotUtf8 = false;
};
// None when Utf8ToCodePage keeps every character of the text.
std::optional<TCodePageMisfit> FirstCodePageMisfit(std::string_view text);

// Text in the code page without the blanks before and after it: spaces and the no-break space
// (0xFF), which a name is stored without. All blanks give the empty text.
std::string_view WithoutBlanksAround(std::string_view text);
