// A dialog on the headless terminal of an application with the gradebook's hint status line,
// over an open class of the bench's own. A test builds the class, scripts keys and
// looks, runs one dialog function and reads the record.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hint_status_line.h"
#include "data/recording_host.h"
#include "fixtures/class_state.h"
#include "support/key_script.h"
#include "support/screen_bench.h"
#include "ui/app_fixture.h"
#include "ui/group.h"
#include "ui/keys.h"

class TDialogsBench : public TScreenBench, protected TOwnClass, public TClassUnderTest {
 public:
  TDialogsBench() : TClassUnderTest(Owned) {
    app.SetStatusLine(InitStatusLine());
    ClassOpen = true;
  }

  void Play(const std::vector<TStep>& script) { PlayKeys(term, script); }

  // The rows of a dialog `width` x `height` centred on the desktop, frame included, as UTF-8.
  std::vector<std::string> DialogRows(int width, int height) const {
    const TPoint at = DialogOrigin(width, height);
    std::vector<std::string> rows;
    for (int y = at.y; y < at.y + height; ++y) rows.push_back(CellsAt({at.x, y}, width));
    return rows;
  }

  // Where a dialog of that size stands: centred on the desktop of rows 1 to 23.
  static TPoint DialogOrigin(int width, int height) {
    return {(80 - width) / 2, 1 + (23 - height) / 2};
  }

  // Compares the whole dialog, frame included, with the rows expected.
  void ExpectDialog(int width, const std::vector<std::string>& rows) const {
    EXPECT_EQ(DialogRows(width, static_cast<int>(rows.size())), rows) << Screen();
  }

  // The control that has the focus in the dialog running now.
  TView* Focused() const { return dynamic_cast<TGroup&>(*app.TopView()).Current(); }

  // The dialog ended by a key of the script, and every key was read.
  void ExpectScriptDone() const {
    EXPECT_FALSE(term.Exhausted()) << "the dialog ended because the keys ran out";
    EXPECT_EQ(term.Pending(), 0u);
  }

  // Whether the class record holds exactly the bytes of `before`.
  bool RecordIs(const TClassRecord& before) const {
    return RecordBytes(before) == RecordBytes(ClassRec);
  }

  // The hint without the blanks after it.
  std::string Hint() const {
    const std::string hint = StatusHint();
    return hint.substr(0, hint.find_last_not_of(' ') + 1);
  }

  TTestApp app{term};
  TRecordingHost host;
};

// A test of its own bench; a table of cases makes a bench per case instead, since a script
// plays once.
class DialogTest : public ::testing::Test, public TDialogsBench {};
