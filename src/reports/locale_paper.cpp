#include "reports/locale_paper.h"

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The territories whose locales print on US Letter.
constexpr std::array<std::string_view, 14> LetterTerritories = {
    "BO", "CA", "CL", "CO", "CR", "GT", "MX", "NI", "PA", "PH", "PR", "SV", "US", "VE"};

std::string PaperLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// The width in millimetres of the installed locale's paper, or none. The program's own paper
// category is put back as it was: the program keeps to the C locale. (newlocale would leave it
// alone, but loses a little memory whenever LOCPATH is set.)
std::optional<unsigned> InstalledPaperWidth(const std::string& name) {
  const char* current = setlocale(LC_PAPER, nullptr);
  const std::string before = current != nullptr ? current : "C";
  if (setlocale(LC_PAPER, name.c_str()) == nullptr) return std::nullopt;
  // glibc answers a paper size with a number in the place of the text pointer.
  const auto width =
      static_cast<unsigned>(reinterpret_cast<uintptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
  setlocale(LC_PAPER, before.c_str());
  return width;
}

}  // namespace

TPaper LocalePaper() {
  const std::string name = PaperLocaleName();
  if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.")) {
    return TPaper::Letter;
  }
  if (const std::optional<unsigned> width = InstalledPaperWidth(name)) {
    return *width == 210 ? TPaper::A4 : TPaper::Letter;
  }
  // "en_CA.UTF-8", "es_MX@euro": the two letters after the language.
  const std::size_t underscore = name.find('_');
  const std::string territory =
      underscore == std::string::npos ? "" : name.substr(underscore + 1, 2);
  for (std::string_view letter : LetterTerritories) {
    if (territory == letter) return TPaper::Letter;
  }
  return TPaper::A4;
}
