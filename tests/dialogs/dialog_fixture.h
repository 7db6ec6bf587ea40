// A dialog on the headless terminal of an application with the gradebook's hint status line,
// over an open class in the program-wide record. A test builds the class, scripts keys and
// looks, runs one dialog function and reads the record; every look it scheduled must have been
// taken.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/hint_status_line.h"
#include "data/class_record.h"
#include "data/recording_host.h"
#include "text/code_page.h"
#include "terminal/headless_terminal.h"
#include "ui/app_fixture.h"
#include "ui/group.h"
#include "ui/keys.h"

// One step of a key script: typed text, or else one key.
struct TStep {
  std::string text;
  uint16_t key = kbNoKey;
};

inline TStep T(std::string text) {
  return {std::move(text)};
}
inline TStep K(uint16_t key) {
  return {"", key};
}

class TDialogsBench {
 public:
  static constexpr int kStatusRow = 24;
  static constexpr int kHintColumn = 33;

  TDialogsBench() {
    app.SetStatusLine(InitStatusLine());
    ClassRec = TClassRecord{};
    ResetClassRecord();
    CurrentTerm = 1;
    ClassOpen = true;
    ClassChanged = false;
    ClassFileName.clear();
  }

  ~TDialogsBench() { EXPECT_EQ(looksTaken_, looksScheduled_) << "a look never came"; }
  TDialogsBench(const TDialogsBench&) = delete;
  TDialogsBench& operator=(const TDialogsBench&) = delete;

  void Play(const std::vector<TStep>& script) {
    for (const TStep& step : script) {
      if (step.text.empty()) {
        term.Key(step.key);
      } else {
        term.Type(step.text);
      }
    }
  }

  // A look at the screen when the program next waits for a key, after the keys scripted so far.
  void Look(std::function<void()> probe) {
    ++looksScheduled_;
    term.Then([this, probe = std::move(probe)] {
      ++looksTaken_;
      probe();
    });
  }

  // The rows of a dialog `width` x `height` centred on the desktop, frame included, as UTF-8.
  std::vector<std::string> DialogRows(int width, int height) const {
    const TPoint at = DialogOrigin(width, height);
    std::vector<std::string> rows;
    for (int y = at.y; y < at.y + height; ++y) {
      rows.push_back(
          Shown(term.RowText(y).substr(static_cast<size_t>(at.x), static_cast<size_t>(width))));
    }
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
  static bool RecordIs(const TClassRecord& before) {
    return std::memcmp(&before, &ClassRec, sizeof before) == 0;
  }

  // The hint after the status line's keys, without the blanks after it.
  std::string Hint() const {
    const std::string row = term.RowText(kStatusRow);
    const size_t end = row.find_last_not_of(' ');
    return end < kHintColumn ? std::string() : row.substr(kHintColumn, end + 1 - kHintColumn);
  }

  // The whole screen, for a failure message.
  std::string Screen() const {
    std::string all = "\n";
    for (int y = 0; y < 25; ++y) all += Shown(term.RowText(y)) + "\n";
    return all;
  }

  // Screen bytes as the terminal shows them, the arrows and marks of the low codes included.
  static std::string Shown(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
      const char32_t c = CodePageToUnicode(static_cast<uint8_t>(byte));
      if (c < 0x80) {
        text += static_cast<char>(c);
      } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    return text;
  }

  THeadlessTerminal term;
  TTestApp app{term};
  TRecordingHost host;

 private:
  int looksScheduled_ = 0;
  int looksTaken_ = 0;
};

// A test of its own bench; a table of cases makes a bench per case instead, since a script
// plays once.
class DialogTest : public ::testing::Test, public TDialogsBench {};
