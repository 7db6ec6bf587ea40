#include "tools/roster/roster_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <type_traits>

#include "data/class_record.h"
#include "text/ascii_case.h"
#include "text/code_page.h"
#include "text/code_page_fold.h"
#include "tools/roster/csv_reader.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t NameCapacity =
    std::remove_all_extents_t<decltype(TClassRecord::StudentNames)>::Capacity;

std::string_view TrimmedSpaces(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// The lower-case words of a heading, its runs of letters.
std::set<std::string> WordsOf(std::string_view heading) {
  std::set<std::string> words;
  std::string word;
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

// A heading's words run together without a "Student" or a "Pupil" among them, so that
// "Student Last Name", "Last name" and "LastName" are one heading, "lastname". The words come
// in a set's order, which takes "Name Last" for it too; no roster heads a column so.
std::string HeadingKey(std::string_view heading) {
  std::set<std::string> words = WordsOf(heading);
  for (const char* other : {"student", "pupil", "s"}) words.erase(other);
  std::string key;
  for (const std::string& word : words) key += word;
  return key;
}

bool HeadingIsOneOf(std::string_view heading, std::initializer_list<std::string_view> wanted) {
  const std::string key = HeadingKey(heading);
  return std::any_of(wanted.begin(), wanted.end(),
                     [&](std::string_view w) { return HeadingKey(w) == key; });
}

bool SameHeading(std::string_view heading, std::string_view wanted) {
  return UpperAscii(TrimmedSpaces(heading)) == UpperAscii(TrimmedSpaces(wanted));
}

std::string UnicodeNumber(char32_t ch) {
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(ch));
  return number;
}

class TRosterReader {
 public:
  TRosterReader(std::string_view bytes, const TRosterOptions& options)
      : bytes_(bytes), options_(options) {}

  TRoster Read() {
    if (bytes_.starts_with("\xFF\xFE") || bytes_.starts_with("\xFE\xFF")) {
      Refuse(1, "the roster is UTF-16 text; save it as CSV in UTF-8");
      return roster_;
    }
    if (options_.Encoding == TRosterEncoding::Utf8 && bytes_.starts_with(ByteOrderMark)) {
      bytes_.remove_prefix(ByteOrderMark.size());
    }
    const TCsvText csv =
        ReadCsv(bytes_, options_.Delimiter ? options_.Delimiter : DetectDelimiter(bytes_));
    if (csv.Records.empty()) {
      Refuse(1, "the roster is empty; its first line names the columns");
      return roster_;
    }
    for (const std::string& field : csv.Records.front().Fields) headings_.push_back(AsUtf8(field));
    if (!ChooseColumns()) return roster_;
    for (std::size_t r = 1; r < csv.Records.size(); ++r) ReadStudent(csv.Records[r]);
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

  // The roster's text as a message shows it, in UTF-8 and harmless.
  std::string Shown(std::string_view field) const {
    return options_.Encoding == TRosterEncoding::Utf8 ? Utf8WithControlPictures(field)
                                                      : CodePageGlyphsToUtf8(field);
  }

  std::string HeadingList() const {
    // A first line of thousands of fields is no list of headings to read through.
    constexpr std::size_t MostListed = 20;
    std::string list;
    for (std::size_t i = 0; i < headings_.size() && i < MostListed; ++i) {
      if (!list.empty()) list += ", ";
      list += Quoted(Utf8WithControlPictures(headings_[i]));
    }
    if (headings_.size() > MostListed) {
      list += " and " + std::to_string(headings_.size() - MostListed) + " more";
    }
    return "the headings are " + (list.empty() ? std::string("none") : list);
  }

  std::optional<std::size_t> ColumnHeaded(std::string_view wanted) {
    for (std::size_t i = 0; i < headings_.size(); ++i) {
      if (SameHeading(headings_[i], wanted)) return i;
    }
    Refuse(1,
           "no column is headed " + Quoted(Utf8WithControlPictures(wanted)) + "; " + HeadingList());
    return std::nullopt;
  }

  bool ChooseColumns() {
    if (!options_.LastColumn.empty() && !options_.FirstColumn.empty()) {
      last_ = ColumnHeaded(options_.LastColumn);
      first_ = ColumnHeaded(options_.FirstColumn);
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
    // Without a column of whole names, the usual columns of the last and the first names.
    for (std::size_t i = 0; i < headings_.size() && !last_; ++i) {
      if (ReadsLikeALastName(headings_[i])) last_ = i;
    }
    for (std::size_t i = 0; i < headings_.size() && !first_; ++i) {
      if (ReadsLikeAFirstName(headings_[i])) first_ = i;
    }
    if (last_ && first_) return true;
    last_.reset();
    first_.reset();
    Refuse(1, "no column reads like a name (" + HeadingList() +
                  "); choose one with --column, or two with --last and --first");
    return false;
  }

  // Without the blanks around it: spaces, and the no-break space of the roster's encoding.
  std::string_view Trimmed(std::string_view text) const {
    const std::string_view noBreak =
        options_.Encoding == TRosterEncoding::Utf8 ? "\xC2\xA0" : "\xFF";
    for (bool trimmed = true; trimmed;) {
      trimmed = false;
      for (const std::string_view blank : {std::string_view(" "), noBreak}) {
        if (text.starts_with(blank)) text.remove_prefix(blank.size()), trimmed = true;
        if (text.ends_with(blank)) text.remove_suffix(blank.size()), trimmed = true;
      }
    }
    return text;
  }

  std::string_view FieldAt(const TCsvRecord& record, std::size_t column) const {
    return column < record.Fields.size() ? Trimmed(record.Fields[column]) : std::string_view();
  }

  void ReadStudent(const TCsvRecord& record) {
    const bool blank = std::all_of(record.Fields.begin(), record.Fields.end(),
                                   [&](const std::string& f) { return Trimmed(f).empty(); });
    if (blank) return;
    std::string name(FieldAt(record, *last_));
    if (first_) {
      const std::string_view firstName = FieldAt(record, *first_);
      if (name.empty() && !firstName.empty()) return Refuse(record.Line, "has no last name");
      if (!firstName.empty()) name += ", " + std::string(firstName);
    }
    if (name.empty()) return Refuse(record.Line, "has no name");
    TRosterLine student(record.Line, name, Shown(name), false);
    const std::string shown = Quoted(student.RosterText);
    if (options_.Encoding == TRosterEncoding::Utf8) {
      const TFoldedText folded = FoldToCodePage(name);
      if (folded.Misfit && folded.Misfit->NotUtf8) {
        return Refuse(record.Line,
                      "is not UTF-8 text; a roster in the DOS code page needs --encoding cp437");
      }
      const char32_t lacked = folded.Misfit     ? folded.Misfit->Ch
                              : options_.Strict ? folded.FirstFolded
                                                : 0;
      if (lacked != 0) {
        return Refuse(record.Line, shown + " has a letter, " + UnicodeNumber(lacked) +
                                       ", that the DOS code page lacks");
      }
      student.Text = folded.Text;
      student.Folded = folded.FirstFolded != 0;
    }
    if (HoldsControlCharacter(student.Text)) {
      return Refuse(record.Line, shown + " holds a control character");
    }
    if (student.Text.size() > NameCapacity) {
      return Refuse(record.Line, shown + " has " + std::to_string(student.Text.size()) +
                                     " characters; a name has at most " +
                                     std::to_string(NameCapacity));
    }
    roster_.Names.push_back(std::move(student));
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
  return std::any_of(codePageText.begin(), codePageText.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::string ShownName(std::string_view codePageText) {
  return Quoted(CodePageGlyphsToUtf8(codePageText));
}

std::string ShownName(const TRosterLine& name) {
  return name.RosterText.empty() ? ShownName(name.Text) : Quoted(name.RosterText);
}

std::string Quoted(std::string_view shownUtf8) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < shownUtf8.size(); ++i) {
    // A byte that begins a character, not one that goes on with it.
    if ((static_cast<uint8_t>(shownUtf8[i]) & 0xC0) == 0x80) continue;
    if (characters++ == MostQuotedCharacters) {
      return "\"" + std::string(shownUtf8.substr(0, i)) + "…\"";
    }
  }
  return "\"" + std::string(shownUtf8) + "\"";
}

TRoster ReadRoster(std::string_view bytes, const TRosterOptions& options) {
  return TRosterReader(bytes, options).Read();
}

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

bool ReadsLikeALastName(std::string_view heading) {
  return HeadingIsOneOf(heading, {"Last name", "Surname", "Family name", "Last"});
}

bool ReadsLikeAFirstName(std::string_view heading) {
  return HeadingIsOneOf(heading, {"First name", "Given name", "First", "Forename"});
}
