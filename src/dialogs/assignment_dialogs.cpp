#include "dialogs/assignment_dialogs.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/gradebook_commands.h"
#include "data/class_edit.h"
#include "data/roster.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/pick_list.h"
#include "dialogs/score_dialog.h"
#include "dialogs/transfer_record.h"
#include "dialogs/validated_input_lines.h"
#include "dialogs/yes_no_question.h"
#include "text/code_page.h"
#include "text/number_text.h"
#include "ui/radio_buttons.h"

namespace {

constexpr int NameLength = 20;
constexpr int PointsLength = 8;

struct TAssignmentData {
  TFieldText<NameLength> Name;
  TFieldText<PointsLength> Points;
  TFieldWord Category;  // Category - 1
};

}  // namespace

int16_t PickAssignment(const TOpenClass& open, int16_t highlighted) {
  const TTermRecord& term = open.Term();
  if (term.NumAssignments == 0) return 0;
  // The term's assignments in the order they were made.
  return RunPickList(
      "Assignments", hcAssignmentList, term.NumAssignments,
      [&term](int16_t a) { return term.Assignment(a).Name.View(); }, highlighted);
}

namespace {

// The "Assignment" dialog over an entry; the entry confirmed, none when the teacher cancelled.
std::optional<TAssignmentRec> AskAssignment(const TOpenClass& open, const TAssignmentRec& shown) {
  auto dialog = CentredDialog(34, 16, "Assignment", hcAcceptDialog);
  auto* name = dialog->Insert(std::make_unique<TNameInputLine>(TRect(2, 3, 22, 4), NameLength));
  name->HelpCtx = hcAssignmentName;
  InsertCaptionAbove(*dialog, *name, "Assignment name");
  auto* points =
      dialog->Insert(std::make_unique<TPointsInputLine>(TRect(24, 3, 32, 4), PointsLength));
  points->HelpCtx = hcPointsPossible;
  InsertCaptionAbove(*dialog, *points, "Points");
  std::vector<std::string> categories;
  for (const TCategoryRec& category : open.ClassRec.Categories) {
    categories.push_back(" " + category.Name.Str());
  }
  auto* category =
      dialog->Insert(std::make_unique<TRadioButtons>(TRect(4, 6, 30, 10), std::move(categories)));
  category->HelpCtx = hcAssignmentCategory;
  InsertCaptionAbove(*dialog, *category, "Category");
  InsertOkCancel(*dialog, 12, 5, 19);

  TAssignmentData data;
  data.Name = shown.Name.View();
  data.Points = std::to_string(shown.PointsPossible);
  data.Category.Set(static_cast<uint16_t>(shown.Category - 1));
  name->Select();
  dialog->SetData(&data);
  if (RunModal(*dialog) == cmCancel) return std::nullopt;

  dialog->GetData(&data);
  TAssignmentRec entry = shown;
  entry.Name = WithoutBlanksAround(data.Name.View());
  entry.Category = static_cast<int16_t>(data.Category.Get() + 1);
  // 0 points, the empty field's value too, makes a bonus assignment.
  entry.PointsPossible = static_cast<int16_t>(NumberFromText(data.Points.View()).value_or(0));
  return entry;
}

}  // namespace

void EditAssignment(TClassHost& host, TOpenClass& open, int16_t a) {
  if (a == 0) return;
  const bool isNew = a > open.Term().NumAssignments;
  // A new assignment's slot is prepared only once the dialog is confirmed, so that a cancelled
  // one leaves the record as it was; the dialog shows it as the preparation would leave it.
  TAssignmentRec shown = open.Term().Assignment(a);
  if (isNew) {
    shown.Name = "";
    shown.PointsPossible = 0;
    shown.Category = 1;
  }
  const std::optional<TAssignmentRec> entry = AskAssignment(open, shown);
  if (!entry) return;

  TClassEdit edit(open);
  TTermRecord& term = open.Term();
  if (isNew) NewAssignmentSlot(open.ClassRec, open.CurrentTerm);
  term.Assignment(a) = *entry;
  if (isNew) term.NumAssignments = a;
  host.UpdateCommands();
  open.ClassChanged = true;
  edit.Done({(isNew ? "new assignment " : "edit of ") + entry->Name.Str(), open.CurrentTerm, 0, a});
  // Every student's score on a new assignment is asked for, each one a change of its own, until
  // the teacher ends the run.
  if (isNew) {
    for (int16_t s = 1; s <= open.ClassRec.NumStudents; ++s) {
      if (!EditScoreInRun(open, s, a)) break;
    }
  }
}

void NewAssignment(TClassHost& host, TOpenClass& open) {
  const int16_t count = open.Term().NumAssignments;
  EditAssignment(host, open, count < MaxAssignments ? static_cast<int16_t>(count + 1) : 0);
}

void ConfirmDropAssignment(TClassHost& host, TOpenClass& open, int16_t a) {
  if (a == 0 || open.Term().NumAssignments == 0) return;
  const std::string name(open.Term().Assignment(a).Name.View());
  if (AskYesNo(30, hcDropAssignmentConfirm, "Drop " + name, "from the gradebook?", 4, 16)) {
    DropAssignment(host, open, a);
  }
}
