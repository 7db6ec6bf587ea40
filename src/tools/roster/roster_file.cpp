/*
 * Turns the bytes of a roster into student names in the code page, each with its line, and a list
 * of problems. The bytes are split into CSV records, the first record decides which columns hold
 * the names, and each later record gives a name, a problem or, when blank, nothing. A bad line
 * does not stop the reading, so one run reports the faults of many lines; a roster without usable
 * headings ends it at once. Whether problems forbid an import is left to the caller.
 */
#include "tools/roster/roster_file.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <type_traits>

#include "data/class_record.h"
#include "text/ascii_case.h"
#include "text/code_page.h"
#include "tools/roster/csv_reader.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// StudentNames is an array, so its dimensions are stripped to reach the string type that has the
// Capacity.
constexpr std::size_t NameCapacity =
    std::remove_all_extents_t<decltype(TClassRecord::StudentNames)>::Capacity;

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// The lower-case words of a heading, its runs of letters.
std::set<std::string> WordsOf(std::string_view heading) {
  std::set<std::string> words;
  std::string word;
  // The added blank ends the last word, which would otherwise never be stored. "Last_Name 2" gives
  // "last" and "name".
  for (char c : std::string(heading) + ' ') {
    const char upper = UpperAscii(c);
    if (upper >= 'A' && upper <= 'Z') {
      word += static_cast<char>(upper - 'A' + 'a');
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
  return words;
}

bool HasAny(const std::set<std::string>& words, std::initializer_list<std::string_view> these) {
  return std::any_of(these.begin(), these.end(),
                     [&](std::string_view w) { return words.contains(std::string(w)); });
}

// Case and outer blanks do not count: " last name " matches "Last Name".
bool SameHeading(std::string_view heading, std::string_view wanted) {
  return UpperAscii(Trimmed(heading)) == UpperAscii(Trimmed(wanted));
}

// Pads to four hex digits, so 0x15B becomes U+015B. Even eight digits fit the buffer.
std::string UnicodeNumber(char32_t ch) {
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(ch));
  return number;
}

// Reads one roster, once. It keeps a view of the bytes and a reference to the options, so both
// must outlive it.
class TRosterReader {
 public:
  TRosterReader(std::string_view bytes, const TRosterOptions& options)
      : bytes_(bytes), options_(options) {}

  TRoster Read() {
    if (bytes_.starts_with("\xFF\xFE") || bytes_.starts_with("\xFE\xFF")) {
      Refuse(1, "the roster is UTF-16 text; save it as CSV in UTF-8");
      return roster_;
    }
    // Left in place, the mark would become part of the first heading, which would then match no
    // wanted name, and a quote after it would no longer open a field.
    if (options_.Encoding == TRosterEncoding::Utf8 && bytes_.starts_with(ByteOrderMark)) {
      bytes_.remove_prefix(ByteOrderMark.size());
    }
    const TCsvText csv =
        ReadCsv(bytes_, options_.Delimiter ? options_.Delimiter : DetectDelimiter(bytes_));
    if (csv.Records.empty()) {
      Refuse(1, "the roster is empty; its first line names the columns");
      return roster_;
    }
    // The headings are held in UTF-8 whatever the roster's encoding, so that they can be compared
    // with the wanted ones. ChooseColumns needs them filled first.
    for (const std::string& field : csv.Records.front().Fields) headings_.push_back(AsUtf8(field));
    if (!ChooseColumns()) return roster_;
    for (std::size_t r = 1; r < csv.Records.size(); ++r) ReadStudent(csv.Records[r]);
    // Added after the students' problems though its line may be earlier, so Problems is not in
    // line order; RunImport sorts it.
    if (csv.UnclosedQuoteLine != 0) {
      Refuse(csv.UnclosedQuoteLine, "a quote opened on this line is never closed");
    }
    return roster_;
  }

 private:
  void Refuse(int line, std::string text) { roster_.Problems.push_back({line, std::move(text)}); }

  std::string AsUtf8(std::string_view field) const {
    return options_.Encoding == TRosterEncoding::Utf8 ? std::string(field)
                                                      : CodePageGlyphsToUtf8(field);
  }

  std::string HeadingList() const {
    std::string list;
    for (const std::string& heading : headings_) {
      if (!list.empty()) list += ", ";
      // ShownName expects code page text, so the UTF-8 heading is converted before it is quoted.
      list += ShownName(Utf8ToCodePage(heading));
    }
    return "the headings are " + (list.empty() ? std::string("none") : list);
  }

  // The first of two equal headings wins. A miss is recorded as a problem here, so callers need
  // only stop.
  std::optional<std::size_t> ColumnHeaded(std::string_view wanted) {
    for (std::size_t i = 0; i < headings_.size(); ++i) {
      if (SameHeading(headings_[i], wanted)) return i;
    }
    Refuse(1, "no column is headed " + ShownName(Utf8ToCodePage(wanted)) + "; " + HeadingList());
    return std::nullopt;
  }

  // Returns true only with last_ set, which ReadStudent relies on when it dereferences it. first_
  // is set only for a pair of columns.
  bool ChooseColumns() {
    if (!options_.LastColumn.empty() && !options_.FirstColumn.empty()) {
      last_ = ColumnHeaded(options_.LastColumn);
      first_ = ColumnHeaded(options_.FirstColumn);
      // Both columns are looked up before this test, so two wrong headings are both reported in
      // one run.
      return last_ && first_;
    }
    if (!options_.Column.empty()) {
      last_ = ColumnHeaded(options_.Column);
      return last_.has_value();
    }
    for (std::size_t i = 0; i < headings_.size(); ++i) {
      if (ReadsLikeAName(headings_[i])) {
        last_ = i;
        return true;
      }
    }
    Refuse(1, "no column reads like a name (" + HeadingList() +
                  "); choose one with --column, or two with --last and --first");
    return false;
  }

  // A record shorter than the heading line gives an empty field here instead of a read past its
  // end. The view points into the record.
  static std::string_view FieldAt(const TCsvRecord& record, std::size_t column) {
    return column < record.Fields.size() ? Trimmed(record.Fields[column]) : std::string_view();
  }

  void ReadStudent(const TCsvRecord& record) {
    const bool blank = std::all_of(record.Fields.begin(), record.Fields.end(),
                                   [](const std::string& f) { return Trimmed(f).empty(); });
    // Empty lines and rows of bare delimiters such as ";;" are skipped without a problem; a row
    // with other data but no name is refused below.
    if (blank) return;
    std::string name(FieldAt(record, *last_));
    if (first_) {
      const std::string_view firstName = FieldAt(record, *first_);
      // A last name may stand alone, but a first name may not. "Doe" and "Jane" become "Doe,
      // Jane", and "Doe" with no first name stays "Doe".
      if (name.empty() && !firstName.empty()) return Refuse(record.Line, "has no last name");
      if (!firstName.empty()) name += ", " + std::string(firstName);
    }
    if (name.empty()) return Refuse(record.Line, "has no name");
    std::string codePage = name;
    if (options_.Encoding == TRosterEncoding::Utf8) {
      if (const std::optional<TCodePageMisfit> misfit = FirstCodePageMisfit(name)) {
        if (misfit->NotUtf8) {
          return Refuse(record.Line,
                        "is not UTF-8 text; a roster in the DOS code page needs --encoding cp437");
        }
        return Refuse(record.Line, ShownName(Utf8ToCodePage(name)) + " has a letter, " +
                                       UnicodeNumber(misfit->Ch) +
                                       ", that the DOS code page lacks");
      }
      codePage = Utf8ToCodePage(name);
    }
    // This also catches a quoted name that runs over two lines, since its line end is still in the
    // field. Trimmed removes blanks only, so a tab is caught too.
    if (HoldsControlCharacter(codePage)) {
      return Refuse(record.Line, ShownName(codePage) + " holds a control character");
    }
    // Measured after the conversion, where a character is one byte: "ö" takes two bytes in UTF-8
    // but counts once here.
    if (codePage.size() > NameCapacity) {
      return Refuse(record.Line, ShownName(codePage) + " has " + std::to_string(codePage.size()) +
                                     " characters; a name has at most " +
                                     std::to_string(NameCapacity));
    }
    roster_.Names.push_back({record.Line, std::move(codePage)});
  }

  std::string_view bytes_;
  const TRosterOptions& options_;
  std::vector<std::string> headings_;  // in UTF-8
  // The column of the names, or of the last names when first names have their own.
  std::optional<std::size_t> last_;
  std::optional<std::size_t> first_;
  TRoster roster_;
};

}  // namespace

bool HoldsControlCharacter(std::string_view codePageText) {
  // Without the cast, where char is signed, code page letters from 0x80 up would be negative and
  // pass for control characters.
  return std::any_of(codePageText.begin(), codePageText.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::string ShownName(std::string_view codePageText) {
  return "\"" + CodePageGlyphsToUtf8(codePageText) + "\"";
}

TRoster ReadRoster(std::string_view bytes, const TRosterOptions& options) {
  return TRosterReader(bytes, options).Read();
}

// A heading with both a last and a first word, such as "Last, First", is taken as one column of
// whole names, while one with only either is a part and is passed over. Otherwise a general word
// is needed and no word that points elsewhere: "Student Name" passes, "Student ID" does not.
bool ReadsLikeAName(std::string_view heading) {
  const std::set<std::string> words = WordsOf(heading);
  const bool last = HasAny(words, {"last", "surname", "family"});
  const bool first = HasAny(words, {"first", "given", "forename"});
  if (last && first) return true;
  if (last || first) return false;
  return HasAny(words, {"name", "student", "pupil", "learner"}) &&
         !HasAny(words,
                 {"middle", "nick",    "nickname", "preferred", "id",     "number",   "no",
                  "num",    "code",    "email",    "mail",      "parent", "guardian", "mother",
                  "father", "teacher", "user",     "username",  "login",  "school",   "class",
                  "course", "grade",   "year",     "gender",    "birth",  "address",  "phone"});
}
