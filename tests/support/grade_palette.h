// The gradebook's colours in the tests: the attribute of an entry of its palette in force, and
// the test framework's application drawing in that palette, for a window tried without the whole
// program.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/grade_palettes.h"
#include "ui/app_fixture.h"
#include "ui/palette.h"

// Entry 1 is the palette's first.
inline uint8_t GradeEntry(int entry) {
  return static_cast<uint8_t>(GradePalettes[AppPalette][static_cast<std::size_t>(entry - 1)]);
}

class TGradebookTestApp : public TTestApp {
 public:
  using TTestApp::TTestApp;
  TPalette GetPalette() const override { return GradePalettes[AppPalette]; }
};
