// Every test starts from a new class, no class open and nothing pending, whatever ran before.
#pragma once

#include <gtest/gtest.h>

#include "fixtures/class_state.h"
#include "recording_host.h"

class ClassStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetClassState(); }

  TRecordingHost Host;
};
