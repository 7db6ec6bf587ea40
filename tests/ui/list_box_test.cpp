/*
 * Checks the sorted string collection alone, then a list box that shows one inside a dialog. The
 * box does not start with a list: it comes through the dialog's SetData, as a record of collection
 * pointer and focused index, or directly through NewList. The index refers to the sorted order,
 * not to the order of insertion.
 */
#include "ui/list_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "ui/keys.h"
#include "ui/string_collection.h"

namespace {

TEST(StringCollectionTest, KeepsByteOrderAndDropsEqualEntries) {
  TStringCollection names;
  const std::vector<std::pair<std::string, bool>> inserts = {
      {"GEOM", true}, {"ALG", true}, {"BIO", true},    {"ALG", false},
      {"alg", true},  {"AL", true},  {"\x80LT", true}, {"BIO", false}};
  for (const auto& [name, added] : inserts) EXPECT_EQ(names.Insert(name), added) << name;
  // Bytes compare as unsigned and case counts: 'A' (0x41) precedes 'a' (0x61), and 0x80 comes
  // last, where a signed comparison would put it first.
  const std::vector<std::string> expected = {"AL", "ALG", "BIO", "GEOM", "alg", "\x80LT"};
  ASSERT_EQ(names.Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < names.Count(); ++i) EXPECT_EQ(names.At(i), expected[static_cast<size_t>(i)]);
}

// The open-class list: a one-column box beside its bar.
struct TClassListBench : TDialogBench {
  TClassListBench() {
    for (const char* n : {"GEOM", "ALG", "BIO", "CHEMISTRY1"}) names.Insert(n);
    bar = Add(std::make_unique<TScrollBar>(TRect(15, 2, 16, 5)));
    box = Add(std::make_unique<TListBox>(TRect(5, 2, 15, 5), 1, bar));
  }

  TStringCollection names;
  TScrollBar* bar;
  TListBox* box;
};

class ListBoxTest : public ::testing::Test, public TClassListBench {};

TEST_F(ListBoxTest, DataIsTheListAndTheFocusedEntry) {
  const TListBoxRec in{&names, 1};
  ASSERT_EQ(dialog->DataSize(), sizeof(TListBoxRec));
  dialog->SetData(&in);
  EXPECT_EQ(box->Range(), 4);
  EXPECT_EQ(box->Focused(), 1);
  EXPECT_EQ(bar->Max(), 3);
  // From entry 1 the three presses give 2, 3 and 3 again, as the focus stops at the last of the
  // four entries.
  term.Key(kbDown);
  term.Key(kbDown);
  term.Key(kbDown);
  Exec();
  TListBoxRec out;
  dialog->GetData(&out);
  EXPECT_EQ(out.Items, &names);
  EXPECT_EQ(out.Selection, 3);
}

TEST_F(ListBoxTest, ShowsTheSortedNamesCutToTheColumn) {
  box->NewList(&names);
  Exec();
  // Ten wide, one column of eleven: the text runs from the second cell, at most nine long, and
  // the divider falls outside the box, where the bar stands.
  EXPECT_EQ(Text(5, 2, 11), " ALG      \x1E");
  EXPECT_EQ(Text(5, 3, 10), " BIO      ");
  EXPECT_EQ(Text(5, 4, 10), " CHEMISTRY");
  // Sorted, the names are ALG, BIO, CHEMISTRY1, GEOM, so index 3 is the last and index 4 gives an
  // empty text.
  EXPECT_EQ(box->GetText(3, 20), "GEOM");
  EXPECT_EQ(box->GetText(4, 20), "");
}

TEST_F(ListBoxTest, NoListShowsNothing) {
  box->NewList(nullptr);
  Exec();
  EXPECT_EQ(box->Range(), 0);
  EXPECT_EQ(Text(5, 2, 10), "          ");
}

}  // namespace
