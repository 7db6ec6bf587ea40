// The class record: one school class, exactly the 26,200 bytes of its class file.
//
// Every field is stored as it lies in the file (little-endian integers, short strings with a
// length byte), so loading and saving move the record's bytes unchanged, including bytes beyond
// the counts in use. Numbering follows the gradebook: students, assignments, terms, categories
// and cutoffs count from 1, and the 1-based accessors below are the way to reach them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// A signed 16-bit integer kept in file byte order, so the record needs no packing pragmas and
// reads the same on any host.
class TInt16 {
 public:
  constexpr TInt16() = default;
  constexpr TInt16(int16_t value) { *this = value; }
  constexpr TInt16& operator=(int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    bytes_[0] = static_cast<uint8_t>(bits & 0xFF);
    bytes_[1] = static_cast<uint8_t>(bits >> 8);
    return *this;
  }
  constexpr operator int16_t() const {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes_[0] | (bytes_[1] << 8)));
  }

 private:
  uint8_t bytes_[2] = {0, 0};
};

// A text field of capacity N: a length byte and N bytes of DOS code page text. Bytes after the
// length are kept as they are; storing a longer text cuts it to N.
template <std::size_t N>
class TShortString {
 public:
  static constexpr std::size_t Capacity = N;

  // A damaged file may hold a length above N; it never reads past the field.
  std::string_view View() const {
    return std::string_view(text_, std::min<std::size_t>(length_, N));
  }
  std::string Str() const { return std::string(View()); }
  bool Empty() const { return View().empty(); }

  TShortString& operator=(std::string_view text) {
    const std::size_t n = std::min(text.size(), N);
    std::copy_n(text.data(), n, text_);
    length_ = static_cast<uint8_t>(n);
    return *this;
  }

 private:
  uint8_t length_ = 0;
  char text_[N] = {};
};

constexpr int16_t MaxStudents = 40;
constexpr int16_t MaxAssignments = 60;
constexpr int16_t NumCategories = 4;
constexpr int16_t MaxTerms = 4;
constexpr int16_t NumCutoffs = 12;
constexpr int16_t NoScore = -1;
constexpr int16_t NoCutoff = -1;

constexpr uint8_t gmCategoryWeights = 0;
constexpr uint8_t gmTotalPoints = 1;

struct TAssignmentRec {
  TShortString<20> Name;
  TInt16 PointsPossible;
  TInt16 Category;
};

struct TCategoryRec {
  TShortString<20> Name;
  TInt16 Weight;
};

struct TTermRecord {
  TInt16 NumAssignments;
  TAssignmentRec Assignments[MaxAssignments];
  TInt16 Scores[MaxStudents][MaxAssignments];  // student-major

  TAssignmentRec& Assignment(int a) { return Assignments[a - 1]; }
  const TAssignmentRec& Assignment(int a) const { return Assignments[a - 1]; }
  TInt16& Score(int s, int a) { return Scores[s - 1][a - 1]; }
  int16_t Score(int s, int a) const { return Scores[s - 1][a - 1]; }
  // All 60 cells of one student, whether or not the assignments are in use.
  TInt16 (&ScoreRow(int s))[MaxAssignments] { return Scores[s - 1]; }
};

struct TClassRecord {
  TShortString<30> ClassName;
  TInt16 TermsPerYear;
  TInt16 NumStudents;
  uint8_t GradingMethod;
  TInt16 Cutoffs[NumCutoffs];  // D- .. A+
  TShortString<20> StudentNames[MaxStudents];
  TCategoryRec Categories[NumCategories];
  TTermRecord Terms[MaxTerms];

  TShortString<20>& StudentName(int s) { return StudentNames[s - 1]; }
  const TShortString<20>& StudentName(int s) const { return StudentNames[s - 1]; }
  TCategoryRec& Category(int c) { return Categories[c - 1]; }
  const TCategoryRec& Category(int c) const { return Categories[c - 1]; }
  TTermRecord& Term(int t) { return Terms[t - 1]; }
  const TTermRecord& Term(int t) const { return Terms[t - 1]; }
  TInt16& Cutoff(int k) { return Cutoffs[k - 1]; }
  int16_t Cutoff(int k) const { return Cutoffs[k - 1]; }
};

constexpr std::size_t ClassRecordSize = 26200;

static_assert(sizeof(TInt16) == 2 && alignof(TInt16) == 1);
static_assert(sizeof(TAssignmentRec) == 25);
static_assert(sizeof(TCategoryRec) == 23);
static_assert(sizeof(TTermRecord) == 6302);
static_assert(offsetof(TTermRecord, Assignments) == 2);
static_assert(offsetof(TTermRecord, Scores) == 1502);
static_assert(offsetof(TClassRecord, TermsPerYear) == 31);
static_assert(offsetof(TClassRecord, NumStudents) == 33);
static_assert(offsetof(TClassRecord, GradingMethod) == 35);
static_assert(offsetof(TClassRecord, Cutoffs) == 36);
static_assert(offsetof(TClassRecord, StudentNames) == 60);
static_assert(offsetof(TClassRecord, Categories) == 900);
static_assert(offsetof(TClassRecord, Terms) == 992);
static_assert(sizeof(TClassRecord) == ClassRecordSize);
static_assert(std::is_trivially_copyable_v<TClassRecord>);

extern const std::array<int16_t, NumCutoffs> DefaultCutoffs;

// The two-character letter of a letter index -1 (no grade) .. 12 (A+).
std::string_view LetterGradeNames(int index);
// "st", "nd", "rd", "th" for terms 1 to 4.
std::string_view OrdinalSuffixes(int term);
// "Trimester" for 3 terms per year, "Quarter" for 4.
std::string_view TermKindNames(int termsPerYear);

// Fills a record with the values of a new class.
void ResetClassRecord(TClassRecord& record);
