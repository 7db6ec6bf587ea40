#include "reports/student_file_name.h"

#include <set>

#include "text/ascii_case.h"
#include "text/code_page.h"

namespace {

// Letters and digits of the code page: ASCII, the accented letters Ç to Ü and á to Ñ, and the
// Greek letters α to δ.
bool KeptByte(uint8_t byte) {
  if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
      (byte >= 'a' && byte <= 'z') || byte == '-') {
    return true;
  }
  return (byte >= 0x80 && byte <= 0x9A) || (byte >= 0xA0 && byte <= 0xA5) ||
         (byte >= 0xE0 && byte <= 0xEB);
}

}  // namespace

std::string StudentFileName(std::string_view codePageName, int16_t student) {
  std::string kept;
  bool gap = false;
  for (const char ch : codePageName) {
    // A leading hyphen would read as an option to the commands that mail the file.
    if (!KeptByte(static_cast<uint8_t>(ch)) || (kept.empty() && ch == '-')) {
      gap = true;
      continue;
    }
    if (gap && !kept.empty()) kept += '_';
    gap = false;
    kept += ch;
  }
  if (kept.empty()) return "Student_" + std::to_string(student);
  return CodePageGlyphsToUtf8(kept);
}

std::vector<std::string> StudentFileNames(const TClassRecord& record, std::string_view extension) {
  std::vector<std::string> names;
  std::set<std::string> taken;
  for (int16_t s = 1; s <= record.NumStudents; ++s) {
    const std::string base = StudentFileName(record.StudentName(s).View(), s);
    std::string name = base + std::string(extension);
    for (int n = 2; !taken.insert(UpperAscii(name)).second; ++n) {
      name = base + "-" + std::to_string(n) + std::string(extension);
    }
    names.push_back(name);
  }
  return names;
}
