// What the report tests share: a scratch folder, a host that records what the screen is asked,
// and the printer pointed at a file in the folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "data/recording_host.h"
#include "fixtures/biology_class.h"
#include "fixtures/class_state.h"
#include "platform/io_result.h"
#include "support/saved_variable.h"
#include "support/scratch_dir.h"

class ReportTest : public ::testing::Test, protected TOwnClass, public TClassUnderTest {
 protected:
  ReportTest() : TClassUnderTest(Owned) {}

  void SetUp() override {
    ASSERT_TRUE(Scratch.Ready);
    IOResult();
  }
  void TearDown() override {
    EXPECT_EQ(IOResult(), 0) << "no code may stay pending after a report";
  }

  std::string Path(const std::string& name) const { return Scratch.Path + "/" + name; }

  void SetPrinter(const std::string& value) { setenv("TALLYRA_PRINTER", value.c_str(), 1); }

  // The texts of the error boxes shown so far.
  std::vector<std::string> Errors() const {
    const std::string box = "ShowErrorBox:";
    std::vector<std::string> texts;
    for (const std::string& step : Host.Log) {
      if (step.starts_with(box)) texts.push_back(step.substr(box.size()));
    }
    return texts;
  }

  // The printer's bytes of what `print` prints, through a file target.
  std::string PrintToFile(const std::function<bool()>& print) {
    const std::string out = Path("printer.out");
    std::remove(out.c_str());
    SetPrinter(out);
    EXPECT_TRUE(print());
    return ReadFile(out);
  }
  // The same for a report of the test's class, and its current term.
  std::string PrintToFile(bool (*report)(TClassHost&, const TClassRecord&, int16_t)) {
    return PrintToFile([&] { return report(Host, ClassRec, CurrentTerm); });
  }
  std::string PrintToFile(bool (*report)(TClassHost&, const TClassRecord&)) {
    return PrintToFile([&] { return report(Host, ClassRec); });
  }

  TScratchDir Scratch;
  TRecordingHost Host;
  TSavedVariable SavedPrinter{"TALLYRA_PRINTER"};
  TSavedVariable SavedPath{"PATH"};
};
