// The whole program on the headless terminal, started in a scratch class folder. A test writes
// class files, scripts the teacher's keys with looks at the screen between them, then plays the
// script from start-up to the end of the main loop.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "app/grade_app.h"
#include "fixtures/class_builder.h"
#include "fixtures/class_state.h"
#include "support/saved_variable.h"
#include "support/scratch_dir.h"
#include "support/screen_bench.h"

// The parts of the program a test drives, made before the test takes the names of its class.
// The places for rescued work besides the class folder, the state folder and the home folder,
// are the test's own: elsewhere/home and its .local/state/tallyra.
struct TProgramUnderTest : TScreenBench {
  TScratchDir elsewhere{false};
  TSavedVariable savedHome{"HOME"};
  TSavedVariable savedState{"XDG_STATE_HOME"};
  const bool homeSet = setenv("HOME", (elsewhere.Path + "/home").c_str(), 1) == 0 &&
                       unsetenv("XDG_STATE_HOME") == 0 &&
                       mkdir((elsewhere.Path + "/home").c_str(), 0700) == 0;
  TScratchDir dir;
  std::unique_ptr<TGradeApp> app = std::make_unique<TGradeApp>(term, "");
};

class GradebookTest : public testing::Test, protected TProgramUnderTest, public TClassUnderTest {
 protected:
  GradebookTest() : TClassUnderTest(app->OpenClass()) { ResetClassState(Open); }

  void SetUp() override {
    ASSERT_TRUE(dir.Ready);
    ASSERT_TRUE(homeSet);
  }

  // Start-up (the sign-on box, then the Open Class dialog) and the main loop; returns when the
  // program quits or the script has run out.
  void Play() {
    app->StartUp();
    app->Run();
  }

  // The class now in the record as a class file of the current folder.
  void WriteClass(const std::string& name) const { WriteFile(name, RecordBytes(ClassRec)); }

  // A class of one student and one quiz in its first term, as the class file `file`; it stays in
  // the record.
  void WriteSmallClass(const std::string& file, const std::string& name) {
    TClassBuilder b(Open, name);
    b.Student("Abel, Ann");
    b.Assignment(1, "Quiz", 10, 1);
    WriteClass(file);
  }
};
