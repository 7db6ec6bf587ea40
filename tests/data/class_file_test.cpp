#include "data/class_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>

#include "class_state_test.h"
#include "platform/class_file_lock.h"
#include "platform/file_calls.h"
#include "platform/io_result.h"
#include "support/file_size_limit.h"
#include "support/scratch_dir.h"

namespace {

using TLog = std::vector<std::string>;

void SetRecordBytes(TClassRecord& record, const std::string& bytes) {
  std::memcpy(&record, bytes.data(), ClassRecordSize);
}

// Noise in the points and scores of the assignments and students in use is brought into
// range, so that only the field a test damages can be what refuses the file.
void MakeCellsInUseValid(TClassRecord& record) {
  const int students = std::clamp<int>(record.NumStudents, 0, MaxStudents);
  for (TTermRecord& term : record.Terms) {
    const int assignments = std::clamp<int>(term.NumAssignments, 0, MaxAssignments);
    for (int a = 1; a <= assignments; ++a) {
      if (term.Assignment(a).PointsPossible < 0) term.Assignment(a).PointsPossible = 10;
      for (int s = 1; s <= students; ++s) {
        if (term.Score(s, a) < NoScore) term.Score(s, a) = 0;
      }
    }
  }
}

class ClassFileTest : public ClassStateTest {
 protected:
  void SetUp() override {
    ClassStateTest::SetUp();
    ASSERT_TRUE(Dir.Ready);
    ASSERT_EQ(mkdir("Sub.Dir", 0755), 0);
  }

  // A class whose every byte beyond the counts is noise, so that a lost or moved byte shows.
  std::string SampleClass() {
    std::mt19937 noise(42);
    std::string bytes(ClassRecordSize, '\0');
    for (char& b : bytes) b = static_cast<char>(noise());
    SetRecordBytes(ClassRec, bytes);
    ClassRec.ClassName = "Algebra I";
    ClassRec.TermsPerYear = 4;
    ClassRec.NumStudents = 3;
    ClassRec.GradingMethod = gmCategoryWeights;
    const int counts[MaxTerms] = {2, 5, 0, 1};
    for (int t = 1; t <= MaxTerms; ++t) {
      ClassRec.Term(t).NumAssignments = static_cast<int16_t>(counts[t - 1]);
      for (int a = 1; a <= counts[t - 1]; ++a) {
        ClassRec.Term(t).Assignment(a).Category = static_cast<int16_t>(1 + a % 4);
      }
    }
    MakeCellsInUseValid(ClassRec);
    return RecordBytes(ClassRec);
  }

  std::string Full(const std::string& name) const { return Dir.Path + "/" + name; }

  TScratchDir Dir;
};

TEST_F(ClassFileTest, SavedAndLoadedClassIsByteIdentical) {
  const std::string saved = SampleClass();
  ClassOpen = true;
  ClassChanged = true;
  Host.TypedName = "period3";
  Save();
  EXPECT_EQ(Host.Log,
            (TLog{"AskFileName", "SetSheetMessage:Saving Algebra I", "SetSheetMessage:"}));
  EXPECT_FALSE(ClassChanged);
  EXPECT_EQ(ClassFileName, Full("PERIOD3.TY"));
  EXPECT_EQ(ReadFile("PERIOD3.TY"), saved);
  EXPECT_EQ(ListDir(), (TLog{"PERIOD3.TY", "Sub.Dir"}));

  ClassRec = TClassRecord{};
  ClassOpen = false;
  ClassChanged = true;
  Host.Log.clear();
  ClassFileName = "PERIOD3.TY";
  Load();
  EXPECT_EQ(Host.Log,
            (TLog{"CloseGradeSheet", "DisableClassCommands", "OpenGradeSheet", "UpdateCommands"}));
  EXPECT_TRUE(ClassOpen);
  EXPECT_FALSE(ClassChanged);
  EXPECT_EQ(ClassFileName, Full("PERIOD3.TY"));
  EXPECT_TRUE(RecordBytes(ClassRec) == saved);
}

TEST_F(ClassFileTest, LoadTakesTheFirstRecordOfAFileOfAtLeastOne) {
  const std::string record = SampleClass();
  for (const std::string& content : {record, record + "x"}) {
    WriteFile("ALG.TY", content);
    ClassRec = TClassRecord{};
    ClassFileName = "ALG.TY";
    Load();
    EXPECT_TRUE(ClassOpen) << content.size();
    EXPECT_TRUE(RecordBytes(ClassRec) == record) << content.size();
  }
}

TEST_F(ClassFileTest, FailedLoadLeavesNoClassOpen) {
  const std::string record = SampleClass();
  WriteFile("SHORT.TY", record.substr(0, ClassRecordSize - 1));
  WriteFile("EMPTY.TY", "");
  WriteFile("RO.TY", record);
  chmod("RO.TY", 0444);
  mkdir("D.TY", 0755);
  struct Case {
    const char* Name;
    const char* Expanded;
    const char* Text;
  };
  const Case cases[] = {
      {"GONE.TY", "GONE.TY", "MS/DOS Error 2"},
      {"SHORT.TY", "SHORT.TY", "Error 100 - Disk read error"},
      {"EMPTY.TY", "EMPTY.TY", "Error 100 - Disk read error"},
      {"./RO.TY", "RO.TY", "MS/DOS Error 5"},
      {"D.TY", "D.TY", "MS/DOS Error 5"},
      {"Sub.Dir/../none/X.TY", "none/X.TY", "MS/DOS Error 2"},
  };
  for (const Case& c : cases) {
    ClassOpen = true;
    ClassChanged = true;
    ClassFileName = c.Name;
    Host.Log.clear();
    Load();
    EXPECT_EQ(Host.Log, (TLog{"CloseGradeSheet", "DisableClassCommands",
                              "SetSheetMessage:", std::string("ShowErrorBox:") + c.Text}))
        << c.Name;
    EXPECT_FALSE(ClassOpen) << c.Name;
    EXPECT_FALSE(ClassChanged) << c.Name;
    EXPECT_EQ(ClassFileName, Full(c.Expanded)) << c.Name;
  }
  EXPECT_EQ(ReadFile("RO.TY"), record);
  EXPECT_EQ(ListDir(), (TLog{"D.TY", "EMPTY.TY", "RO.TY", "SHORT.TY", "Sub.Dir"}));
}

TEST_F(ClassFileTest, ReadOnlyAccessLoadsAReadOnlyFile) {
  const std::string record = SampleClass();
  WriteFile("RO.TY", record);
  chmod("RO.TY", 0444);
  ClassRec = TClassRecord{};
  ClassFileName = "RO.TY";
  Load(TClassAccess::ReadOnly);
  EXPECT_TRUE(ClassOpen);
  EXPECT_TRUE(RecordBytes(ClassRec) == record);
}

struct THostileCase {
  std::string Name;  // the field and its value, as the test's name
  std::function<void(TClassRecord&)> damage;
};

void PrintTo(const THostileCase& c, std::ostream* os) {
  *os << c.Name;
}

std::string CaseName(const std::string& field, int value) {
  return field + "_" + (value < 0 ? "minus" : "") + std::to_string(value < 0 ? -value : value);
}

class HostileFileTest : public ClassFileTest, public ::testing::WithParamInterface<THostileCase> {};

TEST_P(HostileFileTest, IsRefusedWithCode13AndLeftUntouched) {
  SampleClass();
  GetParam().damage(ClassRec);
  const std::string bytes = RecordBytes(ClassRec);
  WriteFile("BAD.TY", bytes);
  ClassFileName = "BAD.TY";
  Load();
  EXPECT_EQ(Host.Log.back(), "ShowErrorBox:MS/DOS Error 13");
  EXPECT_FALSE(ClassOpen);
  EXPECT_FALSE(ClassChanged);
  EXPECT_EQ(ReadFile("BAD.TY"), bytes);
}

// Term t of a class of three terms with every assignment in use, each in the first category.
void FillTerm(TClassRecord& record, int t) {
  record.TermsPerYear = 3;
  record.Term(t).NumAssignments = MaxAssignments;
  for (int a = 1; a <= MaxAssignments; ++a) record.Term(t).Assignment(a).Category = 1;
}

// One damaged field each; the values a file can hold but a class cannot.
std::vector<THostileCase> HostileCases() {
  std::vector<THostileCase> cases;
  for (const int16_t v : {0, 2, 5, -1, 0x0300}) {
    cases.push_back(
        {CaseName("TermsPerYear", v), [v](TClassRecord& record) { record.TermsPerYear = v; }});
  }
  for (const int16_t v : {-1, 41, 0x2800, -32768}) {
    cases.push_back(
        {CaseName("NumStudents", v), [v](TClassRecord& record) { record.NumStudents = v; }});
  }
  for (int t = 1; t <= MaxTerms; ++t) {
    for (const int16_t v : {-1, 61, 32767}) {
      cases.push_back(
          {CaseName("NumAssignmentsOfTerm" + std::to_string(t), v), [t, v](TClassRecord& record) {
             record.TermsPerYear = 3;
             record.Term(t).NumAssignments = v;
           }});
    }
    for (const int16_t v : {0, 5, -1}) {
      cases.push_back(
          {CaseName("CategoryInTerm" + std::to_string(t), v), [t, v](TClassRecord& record) {
             FillTerm(record, t);
             record.Term(t).Assignment(MaxAssignments).Category = v;
           }});
    }
    // The last assignment and the last student in use, so that every cell in use is looked at.
    for (const int16_t v : {-1, -32768}) {
      cases.push_back(
          {CaseName("PointsPossibleInTerm" + std::to_string(t), v), [t, v](TClassRecord& record) {
             FillTerm(record, t);
             MakeCellsInUseValid(record);
             record.Term(t).Assignment(MaxAssignments).PointsPossible = v;
           }});
    }
    for (const int16_t v : {-2, -32768}) {
      cases.push_back(
          {CaseName("ScoreInTerm" + std::to_string(t), v), [t, v](TClassRecord& record) {
             FillTerm(record, t);
             record.NumStudents = MaxStudents;
             MakeCellsInUseValid(record);
             record.Term(t).Score(MaxStudents, MaxAssignments) = v;
           }});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachBadField, HostileFileTest, ::testing::ValuesIn(HostileCases()),
                         [](const auto& instance) { return instance.param.Name; });

TEST_F(ClassFileTest, ValuesAtTheLimitsLoadAsTheyAre) {
  const std::function<void()> cases[] = {
      [this] { ClassRec.NumStudents = MaxStudents; },
      [this] { ClassRec.NumStudents = 0; },
      [this] { ClassRec.TermsPerYear = 3; },
      [this] { ClassRec.GradingMethod = 2; },
      [this] {
        for (TTermRecord& term : ClassRec.Terms) {
          term.NumAssignments = MaxAssignments;
          for (int a = 1; a <= MaxAssignments; ++a) term.Assignment(a).Category = 1 + a % 4;
        }
      },
      // An assignment slot beyond the count is not in use; its category is noise.
      [this] { ClassRec.Term(1).Assignment(3).Category = 0; },
      // A bonus assignment has no points possible, and a cell may hold no score.
      [this] {
        ClassRec.Term(2).Assignment(5).PointsPossible = 0;
        ClassRec.Term(2).Score(3, 5) = NoScore;
      },
      // The points and scores of a student or an assignment not in use are noise too.
      [this] {
        ClassRec.Term(2).Score(4, 1) = -2;
        ClassRec.Term(2).Score(1, 6) = -32768;
        ClassRec.Term(2).Assignment(6).PointsPossible = -1;
      },
  };
  for (const auto& change : cases) {
    SampleClass();
    change();
    MakeCellsInUseValid(ClassRec);
    const std::string bytes = RecordBytes(ClassRec);
    WriteFile("EDGE.TY", bytes);
    ClassFileName = "EDGE.TY";
    Load();
    EXPECT_TRUE(ClassOpen);
    EXPECT_TRUE(RecordBytes(ClassRec) == bytes);
  }
}

// The class as its file holds it is kept beside it, to tell what the teacher changed since.
TEST_F(ClassFileTest, TheRecordAsItsFileHoldsItIsKeptFromALoadAndASave) {
  const std::string saved = SampleClass();
  WriteFile("ALG.TY", saved);
  ClassFileName = "ALG.TY";
  Load();
  ASSERT_TRUE(Open.SavedRecord);
  EXPECT_EQ(RecordBytes(*Open.SavedRecord), saved);
  ClassRec.ClassName = "Algebra II";
  ClassChanged = true;
  EXPECT_EQ(RecordBytes(*Open.SavedRecord), saved);
  Save();
  EXPECT_EQ(RecordBytes(*Open.SavedRecord), ReadFile("ALG.TY"));
  WriteFile("BAD.TY", "short");
  ClassFileName = "BAD.TY";
  Load();
  EXPECT_FALSE(Open.SavedRecord);
}

TEST_F(ClassFileTest, OpensOnTheLastTermInUseWithAssignments) {
  struct Case {
    int16_t TermsPerYear;
    int Counts[MaxTerms];
    int16_t Term;
  };
  // The last two cases have two later terms in use: the class opens on the last of them, not
  // on the first after term 1.
  const Case cases[] = {
      {4, {3, 1, 0, 0}, 2}, {4, {0, 0, 0, 0}, 1}, {4, {0, 0, 0, 2}, 4}, {4, {0, 2, 0, 0}, 2},
      {3, {2, 0, 1, 7}, 3}, {3, {2, 0, 0, 7}, 1}, {4, {0, 1, 0, 2}, 4}, {4, {5, 1, 3, 0}, 3},
  };
  for (const Case& c : cases) {
    SampleClass();
    ClassRec.TermsPerYear = c.TermsPerYear;
    for (int t = 1; t <= MaxTerms; ++t) {
      ClassRec.Term(t).NumAssignments = static_cast<int16_t>(c.Counts[t - 1]);
      for (int a = 1; a <= c.Counts[t - 1]; ++a) ClassRec.Term(t).Assignment(a).Category = 2;
    }
    MakeCellsInUseValid(ClassRec);
    WriteFile("T.TY", RecordBytes(ClassRec));
    CurrentTerm = 1;
    ClassFileName = "T.TY";
    Load();
    ASSERT_TRUE(ClassOpen);
    EXPECT_EQ(CurrentTerm, c.Term)
        << c.TermsPerYear << " terms, " << c.Counts[0] << c.Counts[1] << c.Counts[2] << c.Counts[3];
  }
}

TEST_F(ClassFileTest, NameGivenBecomesTheFullPathOfAClassFile) {
  struct Case {
    const char* Name;
    const char* Saved;
  };
  const Case cases[] = {
      {"period3", "PERIOD3.TY"},
      {"Alg.txt", "ALG.TY"},
      {"a.b.c", "A.TY"},
      {"Sub.Dir/biology", "Sub.Dir/BIOLOGY.TY"},
      {"Sub.Dir/lower.ty", "Sub.Dir/lower.ty"},
      {"./Sub.Dir/../mixed.Ty", "mixed.Ty"},
      {"\xE9t\xE9", "\xE9T\xE9.TY"},
  };
  const std::string record = SampleClass();
  ClassOpen = true;
  for (const Case& c : cases) {
    ClassFileName = c.Name;
    ClassChanged = true;
    Save();
    EXPECT_FALSE(ClassChanged) << c.Name;
    EXPECT_EQ(ClassFileName, Full(c.Saved)) << c.Name;
    EXPECT_EQ(ReadFile(c.Saved), record) << c.Name;
  }
  EXPECT_EQ(ListDir(),
            (TLog{"A.TY", "ALG.TY", "PERIOD3.TY", "Sub.Dir", "mixed.Ty", "\xE9T\xE9.TY"}));
  EXPECT_EQ(ListDir("Sub.Dir"), (TLog{"BIOLOGY.TY", "lower.ty"}));
}

TEST_F(ClassFileTest, LoadedClassSavesBackToItsOwnFileFromAnywhere) {
  WriteFile("Sub.Dir/lower.ty", SampleClass());
  ClassFileName = "Sub.Dir/lower.ty";
  Load();
  ASSERT_TRUE(ClassOpen);
  ClassRec.ClassName = "Geometry";
  ClassChanged = true;
  ASSERT_EQ(chdir("Sub.Dir"), 0);
  Host.Log.clear();
  Save();
  ASSERT_EQ(chdir(".."), 0);
  EXPECT_EQ(Host.Log, (TLog{"SetSheetMessage:Saving Geometry", "SetSheetMessage:"}));
  EXPECT_EQ(ClassFileName, Full("Sub.Dir/lower.ty"));
  EXPECT_EQ(ReadFile("Sub.Dir/lower.ty"), RecordBytes(ClassRec));
  EXPECT_EQ(ListDir("Sub.Dir"), TLog{"lower.ty"});
}

// Through a link to a folder, ".." is the parent of where the link leads: the class read is the
// one there, and it is saved back there, never to the file of that name beside the link.
TEST_F(ClassFileTest, DotDotAfterALinkIsTheParentOfWhereItLeads) {
  ASSERT_EQ(mkdir("Sub.Dir/inner", 0755), 0);
  ASSERT_EQ(symlink("Sub.Dir/inner", "L"), 0);
  const std::string other(ClassRecordSize, 'x');
  WriteFile("X.TY", other);
  WriteFile("Sub.Dir/X.TY", SampleClass());
  ClassRec = TClassRecord{};
  ClassFileName = "L/../X.TY";
  Load();
  ASSERT_TRUE(ClassOpen);
  EXPECT_EQ(ClassFileName, Full("Sub.Dir/X.TY"));
  ClassRec.ClassName = "Geometry";
  ClassChanged = true;
  Save();
  EXPECT_FALSE(ClassChanged);
  EXPECT_EQ(ReadFile("Sub.Dir/X.TY"), RecordBytes(ClassRec));
  EXPECT_EQ(ReadFile("X.TY"), other);
}

TEST_F(ClassFileTest, SecondSaveOfAnUnchangedClassWritesAgain) {
  const std::string record = SampleClass();
  ClassOpen = true;
  ClassFileName = "ALG";
  Save();
  ASSERT_FALSE(ClassChanged);
  ASSERT_EQ(unlink("ALG.TY"), 0);
  Host.Log.clear();
  Save();
  EXPECT_EQ(Host.Log, (TLog{"SetSheetMessage:Saving Algebra I", "SetSheetMessage:"}));
  EXPECT_EQ(ReadFile("ALG.TY"), record);
}

// What another program may do to the class file between the load and the save; only a file
// that is there and differs from what was read holds work of theirs.
struct TMeanwhile {
  const char* Name;
  std::function<void()> Do;
  bool Asks;
};

std::vector<TMeanwhile> WhatAnotherProgramDid() {
  return {
      {"nothing", [] {}, false},
      {"wrote it again in place",
       [] {
         // The same size: only the time of the write tells it.
         std::fstream file("ALG.TY", std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(0);
         file.put('\x09');
         file.close();
         const timespec later[2] = {{0, UTIME_OMIT}, {time(nullptr) + 60, 0}};
         utimensat(AT_FDCWD, "ALG.TY", later, 0);
       },
       true},
      {"copied a backup back within the same second",
       [] {
         // The same file, size and second: only the nanoseconds of the write tell it.
         struct stat read {};
         stat("ALG.TY", &read);
         std::fstream file("ALG.TY", std::ios::in | std::ios::out | std::ios::binary);
         file.put('\x09');
         file.close();
         const timespec sameSecond[2] = {
             {0, UTIME_OMIT}, {read.st_mtim.tv_sec, (read.st_mtim.tv_nsec + 1) % 1'000'000'000}};
         utimensat(AT_FDCWD, "ALG.TY", sameSecond, 0);
       },
       true},
      {"made it shorter", [] { WriteFile("ALG.TY", "theirs"); }, true},
      {"put another file in its place",
       [] {
         WriteFile("THEIRS", ReadFile("ALG.TY"));
         rename("THEIRS", "ALG.TY");
       },
       true},
      {"removed it", [] { unlink("ALG.TY"); }, false},
  };
}

TEST_F(ClassFileTest, ASaveOverAnotherProgramsWorkAsksFirstAndNoKeepsBoth) {
  for (const TMeanwhile& meanwhile : WhatAnotherProgramDid()) {
    for (const bool replace : {false, true}) {
      WriteFile("ALG.TY", SampleClass());
      ClassFileName = "ALG.TY";
      Load();
      ASSERT_TRUE(ClassOpen);
      ClassRec.ClassName = "Algebra II";
      ClassChanged = true;
      meanwhile.Do();
      const std::string theirs = ReadFile("ALG.TY");
      Host.ReplaceChangedAnswer = replace;
      Host.Log.clear();
      Save();
      const std::string what = std::string(meanwhile.Name) + (replace ? ", Yes" : ", No");
      const bool written = !meanwhile.Asks || replace;
      TLog expected = meanwhile.Asks ? TLog{"ConfirmReplaceChanged:ALG.TY"} : TLog{};
      if (written) {
        expected.insert(expected.end(), {"SetSheetMessage:Saving Algebra II", "SetSheetMessage:"});
      }
      EXPECT_EQ(Host.Log, expected) << what;
      EXPECT_EQ(ClassChanged, !written) << what;
      EXPECT_EQ(ReadFile("ALG.TY"), written ? RecordBytes(ClassRec) : theirs) << what;
      EXPECT_EQ(ClassFileName, Full("ALG.TY")) << what;
      // Once written, the file is the class's own again: the next save asks nothing.
      Host.Log.clear();
      Save();
      EXPECT_EQ(Host.Log.front(), meanwhile.Asks && !replace ? "ConfirmReplaceChanged:ALG.TY"
                                                             : "SetSheetMessage:Saving Algebra II")
          << what;
    }
  }
}

// A class saved for the first time asks only whether to replace the file of its name, even when
// that is the file an earlier class was loaded from and another program has changed since.
TEST_F(ClassFileTest, AFirstSaveAsksOnlyWhetherToReplaceTheFileOfItsName) {
  WriteFile("ALG.TY", SampleClass());
  ClassFileName = "ALG.TY";
  Load();
  WriteFile("ALG.TY", "theirs");
  ClassFileName.clear();
  ClassChanged = true;
  Host.TypedName = "alg";
  Host.ReplaceAnswer = true;
  Host.Log.clear();
  Save();
  EXPECT_EQ(Host.Log, (TLog{"AskFileName", "ConfirmReplace:ALG.TY",
                            "SetSheetMessage:Saving Algebra I", "SetSheetMessage:"}));
  EXPECT_EQ(ReadFile("ALG.TY"), RecordBytes(ClassRec));
}

TEST_F(ClassFileTest, NoNameGivenWritesNothing) {
  for (const std::optional<std::string>& typed : {std::optional<std::string>(), {""}}) {
    ClassOpen = true;
    ClassChanged = true;
    ClassFileName.clear();
    Host.TypedName = typed;
    Host.Log.clear();
    Save();
    EXPECT_EQ(Host.Log, TLog{"AskFileName"});
    EXPECT_TRUE(ClassChanged);
    EXPECT_TRUE(ClassFileName.empty());
  }
  EXPECT_EQ(ListDir(), TLog{"Sub.Dir"});
}

TEST_F(ClassFileTest, AFirstSaveReplacesAnotherFileOnlyWhenTheTeacherSaysSo) {
  const std::string other = "another class";
  WriteFile("PERIOD3.TY", other);
  const std::string record = SampleClass();
  ClassOpen = true;
  Host.TypedName = "period3";
  for (const bool replace : {false, true}) {
    ClassChanged = true;
    ClassFileName.clear();
    Host.ReplaceAnswer = replace;
    Host.Log.clear();
    Save();
    ASSERT_GE(Host.Log.size(), 2u);
    EXPECT_EQ(Host.Log[1], "ConfirmReplace:PERIOD3.TY");
    EXPECT_EQ(ClassChanged, !replace);
    EXPECT_EQ(ClassFileName, replace ? Full("PERIOD3.TY") : "");
    EXPECT_EQ(ReadFile("PERIOD3.TY"), replace ? record : other);
  }
  // Saving again to the file the class now has asks nothing.
  Host.Log.clear();
  Save();
  EXPECT_EQ(Host.Log, (TLog{"SetSheetMessage:Saving Algebra I", "SetSheetMessage:"}));
  EXPECT_EQ(ListDir(), (TLog{"PERIOD3.TY", "Sub.Dir"}));
}

TEST_F(ClassFileTest, SaveDoesNothingWhileNoClassIsOpen) {
  ClassFileName = "ALG";
  ClassChanged = true;
  Save();
  EXPECT_TRUE(Host.Log.empty());
  EXPECT_EQ(ClassFileName, "ALG");
  EXPECT_EQ(ListDir(), TLog{"Sub.Dir"});
}

TEST_F(ClassFileTest, FailedSaveKeepsTheChangesAndTheOldFile) {
  const std::string old = "the old class";
  WriteFile("RO.TY", old);
  chmod("RO.TY", 0444);
  mkdir("D.TY", 0755);
  struct Case {
    const char* Name;
    const char* Saved;
    const char* Text;
  };
  const Case cases[] = {
      {"ro", "RO.TY", "MS/DOS Error 5"},
      {"D.TY", "D.TY", "MS/DOS Error 5"},
      {"none/x", "none/X.TY", "MS/DOS Error 3"},
  };
  SampleClass();
  ClassOpen = true;
  for (const Case& c : cases) {
    ClassChanged = true;
    ClassFileName = c.Name;
    Host.Log.clear();
    Save();
    EXPECT_EQ(Host.Log, (TLog{"SetSheetMessage:Saving Algebra I",
                              "SetSheetMessage:", std::string("ShowErrorBox:") + c.Text}))
        << c.Name;
    EXPECT_TRUE(ClassChanged) << c.Name;
    EXPECT_EQ(ClassFileName, Full(c.Saved)) << c.Name;
  }
  EXPECT_EQ(ReadFile("RO.TY"), old);
  EXPECT_EQ(ListDir(), (TLog{"D.TY", "RO.TY", "Sub.Dir"}));
  EXPECT_TRUE(ListDir("D.TY").empty());
}

TEST_F(ClassFileTest, FullDiskSaveReports101AndKeepsTheOldFile) {
  const std::string old = "the old class";
  WriteFile("ALG.TY", old);
  SampleClass();
  ClassOpen = true;
  ClassChanged = true;
  ClassFileName = "ALG.TY";
  // The child reports what it saw as bits: the fork keeps gtest's checks out of its reach.
  const int faults = RunWithFileSizeLimit(1000, [&] {
    Save();
    return (ClassChanged ? 0 : 1) | (ClassFileName == Full("ALG.TY") ? 0 : 2) |
           (Host.Log == TLog{"SetSheetMessage:Saving Algebra I",
                             "SetSheetMessage:", "ShowErrorBox:MS/DOS Error 101"}
                ? 0
                : 4);
  });
  EXPECT_EQ(faults, 0);
  EXPECT_EQ(ReadFile("ALG.TY"), old);
  EXPECT_EQ(ListDir(), (TLog{"ALG.TY", "Sub.Dir"}));
}

// What saves cut short left beside a class goes at the next load that may save it or at the next
// save, whose lock says that no other save is running there; anything else stays.
TEST_F(ClassFileTest, ALoadOrASaveRemovesWhatSavesCutShortLeftAndNothingElse) {
  const TLog kept = {"ALG.TY",           "ALG.TY.save",      "ALG.TY.tmp12345",
                     "ALG.TY.tmpFolder", "GEO.TY.tmpAb12Cd", "Sub.Dir"};
  for (const char* step : {"read-only load", "load", "save"}) {
    WriteFile("ALG.TY", SampleClass());
    for (const char* leftover : {"ALG.TY.tmpAb12Cd", "ALG.TY.oldZz9Q0k"}) WriteFile(leftover, "");
    for (const char* other : {"ALG.TY.save", "ALG.TY.tmp12345", "GEO.TY.tmpAb12Cd"}) {
      WriteFile(other, "");
    }
    mkdir("ALG.TY.tmpFolder", 0755);
    ClassFileName = "ALG.TY";
    Load(std::string(step) == "read-only load" ? TClassAccess::ReadOnly : TClassAccess::ReadWrite);
    if (std::string(step) == "save") {
      for (const char* leftover : {"ALG.TY.tmpAb12Cd", "ALG.TY.oldZz9Q0k"}) WriteFile(leftover, "");
      Save();
    }
    TLog expected = kept;
    if (std::string(step) == "read-only load") {
      expected = {"ALG.TY",           "ALG.TY.oldZz9Q0k", "ALG.TY.save",      "ALG.TY.tmp12345",
                  "ALG.TY.tmpAb12Cd", "ALG.TY.tmpFolder", "GEO.TY.tmpAb12Cd", "Sub.Dir"};
    }
    EXPECT_EQ(ListDir(), expected) << step;
  }
}

// Another program saving in the folder keeps the lock: a save waits a few seconds for it, then
// says so and loses nothing; once the lock is free, the save goes through.
TEST_F(ClassFileTest, ASaveWaitsForAnotherProgramsSaveThenSaysSoAndLosesNothing) {
  WriteFile("ALG.TY", SampleClass());
  ClassFileName = "ALG.TY";
  Load();
  ClassRec.ClassName = "Algebra II";
  ClassChanged = true;
  int held[2];
  int release[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t other = fork();
  if (other == 0) {
    const TClassFileLock lock("ALG.TY", std::chrono::milliseconds(0));
    char byte = lock.Held() ? 'h' : 'n';
    if (write(held[1], &byte, 1) != 1 || read(release[0], &byte, 1) != 1) _exit(1);
    _exit(0);
  }
  char answer = 0;
  ASSERT_EQ(read(held[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'h');
  const std::string before = ReadFile("ALG.TY");
  Host.Log.clear();
  EXPECT_EQ(SaveClass(Host, Open).Code, ioLockViolation);
  EXPECT_EQ(Host.Log, (TLog{"SetSheetMessage:", "ShowErrorBox:MS/DOS Error 33"}));
  EXPECT_TRUE(ClassChanged);
  EXPECT_EQ(ReadFile("ALG.TY"), before);
  ASSERT_EQ(write(release[1], "r", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  Save();
  EXPECT_EQ(ReadFile("ALG.TY"), RecordBytes(ClassRec));
  for (const int fd : {held[0], held[1], release[0], release[1]}) close(fd);
}

// The file is looked at again once the lock is had: a save of another program that ended just
// before it is not written over unasked.
TEST_F(ClassFileTest, TheClassFileIsLookedAtAgainUnderTheLock) {
  // Another program's save lands while this one waits for the lock.
  class TSavedMeanwhile : public TFileCalls {
   public:
    int Lock(int fd, int operation) override {
      if ((operation & LOCK_EX) != 0 && !saved_) {
        saved_ = true;
        rename("THEIRS", "ALG.TY");
      }
      return TFileCalls::Lock(fd, operation);
    }

   private:
    bool saved_ = false;
  };
  WriteFile("ALG.TY", SampleClass());
  ClassFileName = "ALG.TY";
  Load();
  WriteFile("THEIRS", "their save");
  ClassChanged = true;
  TSavedMeanwhile calls;
  Host.Log.clear();
  {
    const TFileCallsStandIn standIn(calls);
    Save();
  }
  EXPECT_EQ(Host.Log, (TLog{"ConfirmReplaceChanged:ALG.TY"}));
  EXPECT_EQ(ReadFile("ALG.TY"), "their save");
  EXPECT_TRUE(ClassChanged);
}

}  // namespace
