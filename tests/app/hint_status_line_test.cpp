/*
 * Checks the text the status line gives for a help context. Fixed hints are compared with a table
 * of numbers and texts, and contexts without a hint must give the default line. The hints of undo
 * and redo depend on a TClassHistory handed to InitStatusLine, so their test changes a class,
 * takes the change back and asks the same line again after each step.
 */
#include "app/hint_status_line.h"

#include <gtest/gtest.h>

#include <map>

#include "commands/gradebook_commands.h"
#include "data/scores.h"
#include "fixtures/class_builder.h"
#include "fixtures/class_test.h"

namespace {

// The keys are written as plain numbers, so renumbering a context constant without moving its hint
// fails here. 1023 is left out on purpose: the next test expects the default for it.
const std::map<uint16_t, std::string> Hints = {
    {1000, "Open, save, and edit classes"},
    {1001, "Make a new class"},
    {1002, "Open a class or make a new class"},
    {1003, "Save changes made to the current class"},
    {1004, "Change class name and various options"},
    {1005, "Change letter grade cutoffs"},
    {1006, "Move into the next term"},
    {1007, "Move into the previous term"},
    {1008, "Add, drop, and edit students"},
    {1009, "Add a new student to the class"},
    {1010, "Drop a student from the class"},
    {1011, "Change a student's name"},
    {1012, "Add, drop, and edit assignments"},
    {1013, "Add a new assignment to the gradebook"},
    {1014, "Drop an assignment from the gradebook"},
    {1015, "Change assignment information"},
    {1016, "Change category names and weights"},
    {1017, "Report on student grades"},
    {1018, "Summarize grades for this term"},
    {1019, "Summarize grades for the school year"},
    {1020, "List student scores on every assignment"},
    {1021, "List students missing assignments"},
    {1022, "Press ENTER to accept, ESC to cancel"},
    {1024, "Press O to open, or N for a new class"},
    {1025, "Use cursor keys to select a student"},
    {1026, "Use cursor keys to select an assignment"},
    {1027, "Enter a name for this class"},
    {1028, "3 trimesters per school year"},
    {1029, "4 quarters per school year"},
    {1030, "Compute grades using total points earned"},
    {1031, "Compute grades using category weights"},
    {1032, "Enter an MS/DOS filename"},
    {1033, "Enter a cutoff for each letter grade"},
    {1034, "Enter a name: last name first"},
    {1035, "Enter a name for this assignment"},
    {1036, "Enter points possible (0 if bonus)"},
    {1037, "Use cursor keys to select a category"},
    {1038, "Use cursor keys to select a category"},
    {1039, "Use cursor keys to select a category"},
    {1040, "Use cursor keys to select a category"},
    {1041, "Enter a weight for this category"},
    {1042, "Enter a name for this category"},
    {1043, "Enter a score for this student"},
    {1044, "Press Y to save, or ESC to cancel"},
    {1045, "Press Y to drop, or N to cancel"},
    {1046, "Press Y to drop, or N to cancel"},
    {1047, "Press TAB to move into assignment list"},
    {1048, "Press ENTER to edit highlighted score"},
    {1049, "Press Y to replace it, or N to cancel"},
    {1050, "Press Y to replace it, or N to cancel"},
    {1080, "Press Y to keep the changes in a .save file"},
    {1081, "Press ENTER to go on"},
    {1082, "Y opens the kept changes, N the class file"},
    {1083, "Press ENTER to open the class file"},
};

TEST(HintStatusLine, EveryContextHasItsHint) {
  auto line = InitStatusLine();
  for (const auto& [context, hint] : Hints) EXPECT_EQ(line->Hint(context), hint) << context;
}

// 999 and 1051 lie just outside the run from 1000 to 1050, 1023 is the gap within it, and 65535 is
// the largest context a uint16_t can hold.
TEST(HintStatusLine, AnyOtherContextGivesTheDefault) {
  auto line = InitStatusLine();
  for (uint16_t context : {0, 1, 999, 1023, 1051, 1100, 1101, 2000, 65535}) {
    EXPECT_EQ(line->Hint(context), "Tallyra -- Version 1.1") << context;
  }
}

// The hints of Undo and Redo name the step each would take, or say that there is none.
class HintOfTheHistory : public ClassTest {};

TEST_F(HintOfTheHistory, NamesTheStepUndoAndRedoWouldTake) {
  TClassHistory history;
  // The line works from the history's address, so the history is declared first and outlives it.
  auto line = InitStatusLine(&history);
  TClassBuilder b(Open, "History");
  b.Student("Abbott, Grace");
  b.Assignment(1, "Quiz 4", 20, 1);
  // Attached only once the class is built, so that adding the student and the assignment leaves no
  // step and both hints start out empty.
  Open.Recorder = &history;
  EXPECT_EQ(line->Hint(hcEditMenu), "Undo and redo changes to the class");
  EXPECT_EQ(line->Hint(hcUndo), "Nothing to undo");
  EXPECT_EQ(line->Hint(hcRedo), "Nothing to redo");
  // The label is made up of the student's name and the assignment's name, here student 1 and
  // assignment 1.
  SetScore(Open, 1, 1, 17);
  EXPECT_EQ(line->Hint(hcUndo), "Undo: score of Abbott, Grace on Quiz 4");
  EXPECT_EQ(line->Hint(hcRedo), "Nothing to redo");
  // The single step moves from undo to redo, label and all, which leaves nothing to undo.
  ASSERT_TRUE(history.Undo(Open));
  EXPECT_EQ(line->Hint(hcUndo), "Nothing to undo");
  EXPECT_EQ(line->Hint(hcRedo), "Redo: score of Abbott, Grace on Quiz 4");
  // This context has no hint of its own, even while a step waits to be made again.
  EXPECT_EQ(line->Hint(hcUndoRedo), "Tallyra -- Version 1.1");
}

}  // namespace
