// What the report tests share: a host that records the error boxes, a scratch folder, and the
// printer pointed at a file in it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "../fixtures/class_builder.h"
#include "data/class_host.h"
#include "platform/io_result.h"

class TRecordingHost : public TClassHost {
 public:
  void OpenGradeSheet() override {}
  void CloseGradeSheet() override {}
  void DisableClassCommands() override {}
  void UpdateCommands() override {}
  void RetitleGradeSheet() override {}
  void FocusFirstScore() override {}
  void SetSheetMessage(std::string_view) override {}
  void ShowErrorBox(std::string_view text) override { Errors.emplace_back(text); }
  void AskFileName() override {}

  std::vector<std::string> Errors;
};

// Keeps an environment variable as it was before the test.
class TSavedVariable {
 public:
  explicit TSavedVariable(const char* name) : Name(name) {
    if (const char* value = getenv(name)) Value = value;
  }
  ~TSavedVariable() {
    if (Value) {
      setenv(Name, Value->c_str(), 1);
    } else {
      unsetenv(Name);
    }
  }

 private:
  const char* Name;
  std::optional<std::string> Value;
};

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tallyra-reports-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Dir = pattern;
    IOResult();
  }
  void TearDown() override {
    EXPECT_EQ(IOResult(), 0) << "no code may stay pending after a report";
    std::filesystem::remove_all(Dir);
  }

  std::string Path(const std::string& name) const { return (Dir / name).string(); }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  void SetPrinter(const std::string& value) { setenv("TALLYRA_PRINTER", value.c_str(), 1); }

  // The printer's bytes of one report, through a file target.
  std::string PrintToFile(bool (*report)(TClassHost&)) {
    const std::string out = Path("printer.out");
    std::filesystem::remove(out);
    SetPrinter(out);
    EXPECT_TRUE(report(Host));
    return ReadFile(out);
  }

  std::filesystem::path Dir;
  TRecordingHost Host;
  TSavedVariable SavedPrinter{"TALLYRA_PRINTER"};
  TSavedVariable SavedPath{"PATH"};
};

// The class of the student grades and missing work examples: the second quarter of Biology.
inline void BuildBiology() {
  TClassBuilder b("Biology");
  b.Category(1, "Tests", 60).Category(2, "Homework", 40);
  const int16_t abel = b.Student("Abel, Ann");
  const int16_t brook = b.Student("Brook, Ben");
  const int16_t test = b.Assignment(2, "Chapter 1 test", 100, 1);
  const int16_t sheet1 = b.Assignment(2, "Worksheet 1", 10, 2);
  const int16_t sheet2 = b.Assignment(2, "Worksheet 2", 10, 2);
  const int16_t extra = b.Assignment(2, "Extra credit", 0, 2);
  b.Score(2, abel, test, 92).Score(2, abel, sheet1, 10).Score(2, abel, sheet2, 9);
  b.Score(2, abel, extra, 3);
  b.Score(2, brook, test, 71).Score(2, brook, sheet2, 10);
  CurrentTerm = 2;
}
