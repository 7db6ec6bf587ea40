/*
 * Converts between single bytes and Unicode through two glyph tables, indexed directly one way and
 * searched linearly the other. Text functions that take UTF-8 loop over NextUtf8, which moves the
 * position on even when it fails, so each loop ends; characters then pass through
 * UnicodeToCodePage or CodePageToUnicode, and AppendUtf8 writes UTF-8 output. Nothing is kept
 * between calls, and the tables are constant.
 */
#include "text/code_page.h"

#include <array>

namespace {

// The glyphs of the bytes 0x00..0x1F, then those of 0x80..0xFF; 0x20..0x7E are ASCII itself.
constexpr std::array<char16_t, 32> LowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
};
constexpr char16_t HouseGlyph = 0x2302;  // 0x7F
// Indexed by byte minus 0x80, so the order is the mapping: byte 0xE1 is index 0x61, U+00DF.
constexpr std::array<char16_t, 128> HighGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Letters typed from Greek or symbol keyboards that look like the code page's own.
struct TAlias {
  char32_t Ch;
  uint8_t Byte;
};
// Searched only after the glyph tables and only towards bytes, so these do not survive a round
// trip: U+03B2 goes to 0xE1, which comes back as U+00DF.
constexpr TAlias Aliases[] = {{0x03B2, 0xE1}, {0x03BC, 0xE6}, {0x2126, 0xEA}};

}  // namespace

// Expects a code point up to U+10FFFF. The lead byte carries the top bits and each further byte
// six more: U+2302 becomes E2 8C 82.
void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// Needs pos below the text's size, as the lead byte is read at once. Stepping past it before any
// test is what lets a caller go on after a failure.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<uint8_t>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t ch = 0;
  // The smallest value that needs this length; a smaller result is an overlong form, as C1 81
  // would be for U+0041.
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, ch = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, ch = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, ch = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // Checked before the loop, which may then read all the continuation bytes within the text.
  if (pos + extra > text.size()) return std::nullopt;
  for (int i = 0; i < extra; ++i) {
    const auto next = static_cast<uint8_t>(text[pos + i]);
    // pos still stands just after the lead byte, so the byte that broke the sequence is decoded in
    // its own right next: E2 41 gives none, then "A".
    if ((next & 0xC0) != 0x80) return std::nullopt;
    ch = (ch << 6) | (next & 0x3F);
  }
  if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
  pos += extra;
  return ch;
}

char32_t CodePageToUnicode(uint8_t byte) {
  if (byte < 0x20) return LowGlyphs[byte];
  if (byte == 0x7F) return HouseGlyph;
  if (byte >= 0x80) return HighGlyphs[byte - 0x80];
  return byte;
}

std::optional<uint8_t> UnicodeToCodePage(char32_t ch) {
  if (ch < 0x80) return static_cast<uint8_t>(ch);
  if (ch == HouseGlyph) return uint8_t{0x7F};
  // Starts at 1 because entry 0 is U+0020, which the test for ASCII has already answered with byte
  // 0x20. Other matches here give bytes below 0x20: U+00A7 gives 0x15.
  for (std::size_t i = 1; i < LowGlyphs.size(); ++i) {
    if (LowGlyphs[i] == ch) return static_cast<uint8_t>(i);
  }
  for (std::size_t i = 0; i < HighGlyphs.size(); ++i) {
    if (HighGlyphs[i] == ch) return static_cast<uint8_t>(0x80 + i);
  }
  for (const TAlias& alias : Aliases) {
    if (alias.Ch == ch) return alias.Byte;
  }
  return std::nullopt;
}

std::string CodePageGlyphsToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, CodePageToUnicode(static_cast<uint8_t>(c)));
  return out;
}

std::string Utf8ToCodePage(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::optional<char32_t> ch = NextUtf8(text, pos);
    const std::optional<uint8_t> byte = ch ? UnicodeToCodePage(*ch) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

std::string Utf8WithControlPictures(std::string_view text) {
  constexpr char32_t Replacement = 0xFFFD;
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::optional<char32_t> ch = NextUtf8(text, pos);
    if (!ch || (*ch >= 0x80 && *ch < 0xA0)) {
      AppendUtf8(out, Replacement);
    } else if (*ch < 0x20 || *ch == 0x7F) {
      // Tabs and line ends are pictures too, so the result is one line: 0x0A becomes U+25D9. A
      // zero byte becomes a space.
      AppendUtf8(out, CodePageToUnicode(static_cast<uint8_t>(*ch)));
    } else {
      AppendUtf8(out, *ch);
    }
  }
  return out;
}

std::optional<TCodePageMisfit> FirstCodePageMisfit(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    // NextUtf8 moves pos even on failure, so the place of the faulty byte is kept for the report.
    const std::size_t start = pos;
    const std::optional<char32_t> ch = NextUtf8(text, pos);
    if (!ch) return TCodePageMisfit{static_cast<uint8_t>(text[start]), true};
    if (!UnicodeToCodePage(*ch)) return TCodePageMisfit{*ch, false};
  }
  return std::nullopt;
}

std::string_view WithoutBlanksAround(std::string_view text) {
  constexpr std::string_view Blanks = " \xFF";
  const std::size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  // A byte that is no blank exists here, so the backward search finds one too. For " AB " first is
  // 1 and the last is 2, giving length 2. The result views the caller's text and must not outlive
  // it.
  return text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}
