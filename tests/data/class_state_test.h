// Every test starts from a new class, no class open and nothing pending, whatever ran before.
#pragma once

#include <gtest/gtest.h>

#include "data/class_record.h"
#include "platform/io_result.h"
#include "recording_host.h"

class ClassStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClassRec = TClassRecord{};
    ResetClassRecord();
    CurrentTerm = 1;
    ClassOpen = false;
    ClassChanged = false;
    ClassFileName.clear();
    IOResult();
  }

  TRecordingHost Host;
};
