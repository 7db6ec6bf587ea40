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
#include "support/screen_text.h"
#include "terminal/headless_terminal.h"
#include "ui/app_fixture.h"
#include "ui/group.h"
#include "ui/keys.h"

class TDialogsBench : protected TOwnClass, public TClassUnderTest {
 public:
  static constexpr int StatusRow = 24;
  static constexpr int HintColumn = 33;

  TDialogsBench() : TClassUnderTest(Owned) {
    app.SetStatusLine(InitStatusLine());
    ClassOpen = true;
  }

  TDialogsBench(const TDialogsBench&) = delete;
  TDialogsBench& operator=(const TDialogsBench&) = delete;

  void Play(const std::vector<TStep>& script) { PlayKeys(term, script); }

  // The rows of a dialog `width` x `height` centred on the desktop, frame included, as UTF-8.
  std::vector<std::string> DialogRows(int width, int height) const {
    const TPoint at = DialogOrigin(width, height);
    std::vector<std::string> rows;
    for (int y = at.y; y < at.y + height; ++y)
      rows.push_back(CellsText(term.Screen(), at.x, y, width));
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

  // The hint after the status line's keys, without the blanks after it.
  std::string Hint() const {
    const std::string row = term.RowText(StatusRow);
    const size_t end = row.find_last_not_of(' ');
    return end < HintColumn ? std::string() : row.substr(HintColumn, end + 1 - HintColumn);
  }

  // The whole screen, for a failure message.
  std::string Screen() const { return "\n" + ScreenPicture(term.Screen()); }

  THeadlessTerminal term;
  TTestApp app{term};
  TRecordingHost host;
};

// A test of its own bench; a table of cases makes a bench per case instead, since a script
// plays once.
class DialogTest : public ::testing::Test, public TDialogsBench {};
