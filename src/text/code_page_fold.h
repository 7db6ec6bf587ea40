// Letters that the DOS code page lacks, folded to its nearest letter, so that a name from a
// roster or a keyboard of any Latin script keeps every letter: a letter with marks keeps as many
// of them as the code page has a letter for (ễ to ê, and ő to ö, the code page's nearest to the
// double acute), or else becomes its base letter (ś to s, Ó to O); a letter drawn from another
// with a stroke or a hook (Ł, ø, đ) becomes that letter. The case of a letter always stays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/code_page.h"

// The byte of a character: its own when the code page has it, else that of its nearest letter;
// none when there is neither, for a letter of another script, a symbol or a lone mark.
std::optional<uint8_t> NearestCodePageByte(char32_t ch);

struct TFoldedText {
  std::string Text;  // in the code page
  // The first character that the code page lacks and that was folded (a letter, or a combining
  // mark that its letter could not keep); 0 when nothing was.
  char32_t FirstFolded = 0;
  // The first character without a nearest letter, or the first byte that is not UTF-8; it
  // stands in Text as "?".
  std::optional<TCodePageMisfit> Misfit;
};

// UTF-8 text in the code page with each letter it lacks folded. A letter written with combining
// marks after it (U+0300..U+036F, as some systems export text) is read as one letter: "e" with
// U+0301 is "é", and is not taken for a fold.
TFoldedText FoldToCodePage(std::string_view text);
