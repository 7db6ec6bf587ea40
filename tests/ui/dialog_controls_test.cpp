// The core's modal runs with real controls: what the program's confirmations and editing dialogs
// rely on.
#include <gtest/gtest.h>

#include <cstring>

#include "app_fixture.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/input_line.h"
#include "ui/keys.h"

namespace {

// A Yes/No confirmation: an input line, then ~Y~es and ~N~o (the default), No focused last.
class ConfirmTest : public AppTest {
 protected:
  ConfirmTest() {
    dialog->Options |= ofCentered;
    input = dialog->Insert(std::make_unique<TInputLine>(TRect(3, 2, 20, 3), 10));
    yes = dialog->Insert(std::make_unique<TButton>(TRect(3, 5, 13, 7), "~Y~es", cmYes, bfNormal));
    no = dialog->Insert(std::make_unique<TButton>(TRect(15, 5, 25, 7), "~N~o", cmNo, bfDefault));
  }

  uint16_t Run() { return app.DeskTop()->ExecView(dialog.get()); }

  std::unique_ptr<TDialog> dialog = std::make_unique<TDialog>(TRect(0, 0, 30, 9), "Confirm");
  TInputLine* input;
  TButton* yes;
  TButton* no;
};

TEST_F(ConfirmTest, PlainLetterPressesTheButtonWhileAButtonIsFocused) {
  term.Type("y");
  EXPECT_EQ(Run(), cmYes);
  EXPECT_FALSE(term.Exhausted());
}

TEST_F(ConfirmTest, LettersTypedInAnInputLineStayThere) {
  input->Select();
  term.Type("yn");
  term.Key(kbEsc);
  EXPECT_EQ(Run(), cmCancel);
  EXPECT_EQ(input->Text(), "yn");
}

TEST_F(ConfirmTest, AltLetterPressesTheButtonFromAnInputLine) {
  input->Select();
  term.Key(kbAltY);
  EXPECT_EQ(Run(), cmYes);
}

TEST_F(ConfirmTest, EnterPressesTheFocusedButtonElseTheDefault) {
  struct Case {
    int Focus;  // 0 input line, 1 Yes, 2 No
    uint16_t Result;
  };
  for (const Case c : {Case{0, cmNo}, Case{1, cmYes}, Case{2, cmNo}}) {
    TView* views[] = {input, yes, no};
    views[c.Focus]->Select();
    term.Key(kbEnter);
    EXPECT_EQ(Run(), c.Result) << c.Focus;
  }
  EXPECT_FALSE(term.Exhausted());
}

TEST_F(ConfirmTest, DataTravelsInInsertionOrder) {
  char record[11] = {3, 'a', 'b', 'c'};
  dialog->SetData(record);
  ASSERT_EQ(dialog->DataSize(), sizeof record);  // the buttons carry no data
  input->Select();
  term.Key(kbEnd);  // focusing the line selected its whole text
  term.Type("d");
  term.Key(kbEnter);
  Run();
  char back[11] = {};
  dialog->GetData(back);
  EXPECT_EQ(std::string(back + 1, static_cast<size_t>(back[0])), "abcd");
}

}  // namespace
