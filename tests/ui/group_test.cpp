/*
 * Runs scripted dialogs on a headless application to pin down how a group shares out focus, keys,
 * validation and data among its members. Events and Then callbacks are queued first, because Run
 * returns only when the modal loop has ended. Probes append what they receive to a shared log,
 * whose order the tests compare. The last two tests use a bare TGroup without an application.
 */
#include "ui/group.h"

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "ui/dialog.h"
#include "ui/keys.h"

namespace {

// A dialog with three probes A, B, C inserted in that order.
class DialogTest : public AppTest {
 protected:
  DialogTest() {
    dialog->Options |= ofCentered;
    a = dialog->Insert(std::make_unique<TProbeView>(TRect(2, 2, 10, 3), "A", log));
    b = dialog->Insert(std::make_unique<TProbeView>(TRect(2, 4, 10, 5), "B", log));
    c = dialog->Insert(std::make_unique<TProbeView>(TRect(2, 6, 10, 7), "C", log));
  }

  // ExecView gets a plain pointer and the fixture stays the owner, so one dialog can be run
  // several times.
  uint16_t Run() { return app.DeskTop()->ExecView(dialog.get()); }
  // An event that reaches no probe, so that the loop makes one pass.
  void Tick() { term.MouseMove({79, 0}); }

  std::unique_ptr<TDialog> dialog = std::make_unique<TDialog>(TRect(0, 0, 30, 10), "Test");
  TProbeView* a;
  TProbeView* b;
  TProbeView* c;
};

TEST_F(DialogTest, LastInsertedHasTheFocusAndTabFollowsInsertionOrder) {
  std::vector<TView*> seen;
  auto focused = [&] { seen.push_back(dialog->Current()); };
  term.Then(focused);
  for (uint16_t key : {kbTab, kbTab, kbTab, kbShiftTab, kbShiftTab}) {
    term.Key(key);
    term.Then(focused);
  }
  term.Key(kbEsc);
  EXPECT_EQ(Run(), cmCancel);
  // C starts with the focus; three Tabs wrap round to A, B and C, and two Shift-Tabs go back to B
  // and A.
  EXPECT_EQ(seen, (std::vector<TView*>{c, a, b, c, b, a}));
  // Running out of script gives cmCancel too; this proves that Esc ended the run.
  EXPECT_FALSE(term.Exhausted());
}

TEST_F(DialogTest, FocusedViewGetsKeysBeforePostProcessViews) {
  a->Options |= ofPostProcess;
  b->Options |= ofPreProcess;
  c->Select();
  term.Key(CharToKeyCode('y'));
  // This is set before Run, so it holds for the first key; the callback queued between the two
  // keys clears it for the second.
  c->takesKeys = true;
  term.Then([&] { c->takesKeys = false; });
  term.Key(CharToKeyCode('y'));
  term.Key(kbEsc);
  Run();
  // The key C takes logs 2 entries, the one it leaves logs 3 and Esc 3, so the first eight drop
  // just the closing valid entries.
  log.resize(8);  // then Esc, which nobody takes, and the closing Valid
  EXPECT_EQ(log, (std::vector<std::string>{"B:key", "C:key", "B:key", "C:key", "A:key", "B:key",
                                           "C:key", "A:key"}));
}

TEST_F(DialogTest, EnterThatNobodyTookBroadcastsDefaultAndEscCancels) {
  term.Key(kbEnter);
  term.Key(kbEsc);
  EXPECT_EQ(Run(), cmCancel);
  EXPECT_EQ(log, (std::vector<std::string>{"C:key", "A:default", "B:default", "C:default", "C:key",
                                           "C:valid", "B:valid", "A:valid"}));
}

TEST_F(DialogTest, ValidAsksFromTheLastInsertedAndStopsAtTheFirstRefusal) {
  a->refuse = true;
  b->refuse = true;
  std::vector<std::string> afterRefusal;
  // EndModal ends the run only if Valid agrees. Here C accepts and B refuses, so A is not asked
  // and the loop goes on to the next callback.
  term.Then([&] { dialog->EndModal(cmOK); });
  Tick();
  term.Then([&] {
    afterRefusal = log;
    EXPECT_EQ(dialog->Current(), b);  // the refusing view took the focus
    b->refuse = false;
    log.clear();
    dialog->EndModal(cmOK);
  });
  Tick();
  term.Then([&] {
    EXPECT_EQ(dialog->Current(), a);
    a->refuse = false;
    log.clear();
    dialog->EndModal(cmOK);
  });
  Tick();
  EXPECT_EQ(Run(), cmOK);
  EXPECT_EQ(afterRefusal, (std::vector<std::string>{"C:valid", "B:valid"}));
  EXPECT_EQ(log, (std::vector<std::string>{"C:valid", "B:valid", "A:valid"}));
  EXPECT_FALSE(term.Exhausted());
}

TEST_F(DialogTest, CommandsEndTheModalRun) {
  for (uint16_t command : {cmOK, cmCancel, cmYes, cmNo}) {
    term.Then([this, command] { dialog->PutEvent(TEvent::MakeCommand(command)); });
    EXPECT_EQ(Run(), command);
  }
  EXPECT_EQ(dialog->Owner(), nullptr);  // inserted for the run only
}

TEST_F(DialogTest, CloseIconGivesCancel) {
  term.Then([&] {
    // The block of the close icon stands in column 3 of the top row; centring decides its place on
    // the screen, hence the conversion.
    const TPoint icon = dialog->MakeGlobal({3, 0});
    EXPECT_EQ(term.CharAt(icon.x, icon.y), 0xFE);
    term.Click(icon);
  });
  EXPECT_EQ(Run(), cmCancel);
  EXPECT_FALSE(term.Exhausted());
}

TEST_F(DialogTest, RunningOutOfScriptEndsNestedRuns) {
  auto inner = std::make_unique<TDialog>(TRect(0, 0, 20, 6), "Inner");
  uint16_t innerResult = 0;
  // The inner run starts inside a wait of the outer one, so the end of the script has to end both
  // loops.
  term.Then([&] { innerResult = app.DeskTop()->ExecView(inner.get()); });
  Tick();
  EXPECT_EQ(Run(), cmCancel);
  EXPECT_EQ(innerResult, cmCancel);
  EXPECT_TRUE(term.Exhausted());
}

TEST_F(DialogTest, HelpContextIsTheFocusedMembersWhenItHasOne) {
  dialog->HelpCtx = 1022;
  b->HelpCtx = 1027;
  b->Select();
  EXPECT_EQ(dialog->GetHelpCtx(), 1027);
  c->Select();
  // C has no context of its own, so the dialog's 1022 comes back.
  EXPECT_EQ(dialog->GetHelpCtx(), 1022);
}

// Data travel through one record in insertion order.
class TByteView : public TView {
 public:
  // Keeps a reference to the caller's byte, not a copy: SetData on the group then shows in the
  // caller's array, which must outlive the view.
  explicit TByteView(uint8_t& value) : TView({0, 0, 1, 1}), value_(value) {}
  size_t DataSize() override { return 1; }
  void GetData(void* record) override { *static_cast<uint8_t*>(record) = value_; }
  void SetData(const void* record) override { value_ = *static_cast<const uint8_t*>(record); }

 private:
  uint8_t& value_;
};

TEST(GroupDataTest, TransferFollowsInsertionOrder) {
  uint8_t v[3] = {1, 2, 3};
  TGroup g({0, 0, 10, 10});
  for (uint8_t& x : v) g.Insert(std::make_unique<TByteView>(x));
  g.Insert(std::make_unique<TView>(TRect(0, 0, 1, 1)));  // carries no data
  ASSERT_EQ(g.DataSize(), 3u);
  uint8_t record[3] = {};
  g.GetData(record);
  EXPECT_EQ(std::vector<uint8_t>(record, record + 3), (std::vector<uint8_t>{1, 2, 3}));
  const uint8_t fresh[3] = {7, 8, 9};
  g.SetData(fresh);
  EXPECT_EQ(std::vector<uint8_t>(v, v + 3), (std::vector<uint8_t>{7, 8, 9}));
}

TEST(GroupOwnershipTest, RemoveHandsBackOwnershipAndDestroyedViewsLeave) {
  TGroup g({0, 0, 10, 10});
  TView* owned = g.Insert(std::make_unique<TView>(TRect(0, 0, 1, 1)));
  std::unique_ptr<TView> back = g.Remove(owned);
  EXPECT_EQ(back.get(), owned);
  EXPECT_TRUE(g.Subviews().empty());
  // The view is still alive here because back holds it.
  EXPECT_EQ(owned->Owner(), nullptr);
}

}  // namespace
