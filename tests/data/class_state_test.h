// Every test starts from a new class, no class open and nothing pending, whatever ran before.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/class_file.h"
#include "fixtures/class_state.h"
#include "platform/io_error_text.h"
#include "recording_host.h"

class ClassStateTest : public ::testing::Test, protected TOwnClass, public TClassUnderTest {
 protected:
  ClassStateTest() : TClassUnderTest(Owned) {}

  // A load or a save of the test's class, whose result must tell what it did: a class open
  // after a load that is done, a class saved after a save that is done, and the code of the
  // error box shown for one that failed.
  void Load(TClassAccess access = TClassAccess::ReadWrite) {
    const TClassFileResult result = LoadClass(Host, Open, access);
    ExpectTold(result, ClassOpen);
  }
  void Save() {
    const bool open = ClassOpen;
    const TClassFileResult result = SaveClass(Host, Open);
    ExpectTold(result, open && !ClassChanged);
  }

  TRecordingHost Host;

 private:
  void ExpectTold(const TClassFileResult& result, bool done) {
    EXPECT_EQ(result.Done(), done);
    if (result.Outcome != TFileOutcome::Failed) return;
    ASSERT_FALSE(Host.Log.empty());
    EXPECT_EQ(Host.Log.back(), "ShowErrorBox:" + IOErrorText(result.Code));
  }
};
