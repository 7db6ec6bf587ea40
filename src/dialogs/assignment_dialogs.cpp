#include "dialogs/assignment_dialogs.h"

#include <memory>
#include <vector>

#include "commands/gradebook_commands.h"
#include "data/roster.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/pick_list.h"
#include "dialogs/score_dialog.h"
#include "dialogs/transfer_record.h"
#include "dialogs/validated_input_lines.h"
#include "dialogs/yes_no_question.h"
#include "text/number_text.h"
#include "ui/input_line.h"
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

void EditAssignment(TClassHost& host, TOpenClass& open, int16_t a) {
  if (a == 0) return;
  auto dialog = CentredDialog(34, 16, "Assignment", hcAcceptDialog);
  auto* name = dialog->Insert(std::make_unique<TInputLine>(TRect(2, 3, 22, 4), NameLength));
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

  TTermRecord& term = open.Term();
  TAssignmentRec& assignment = term.Assignment(a);
  TAssignmentData data;
  data.Name = assignment.Name.View();
  data.Points = std::to_string(assignment.PointsPossible);
  data.Category.Set(static_cast<uint16_t>(assignment.Category - 1));
  name->Select();
  dialog->SetData(&data);
  if (RunModal(*dialog) == cmCancel) return;

  dialog->GetData(&data);
  assignment.Name = data.Name.View();
  assignment.Category = static_cast<int16_t>(data.Category.Get() + 1);
  // 0 points, the empty field's value too, makes a bonus assignment.
  assignment.PointsPossible = static_cast<int16_t>(NumberFromText(data.Points.View()).value_or(0));
  // The slot was new: count it, and ask for every student's score on it.
  if (term.NumAssignments < a) {
    term.NumAssignments = static_cast<int16_t>(term.NumAssignments + 1);
    for (int16_t s = 1; s <= open.ClassRec.NumStudents; ++s) {
      if (!EditScoreInRun(open, s, a)) break;
    }
  }
  host.UpdateCommands();
  open.ClassChanged = true;
}

void ConfirmDropAssignment(TClassHost& host, TOpenClass& open, int16_t a) {
  if (a == 0 || open.Term().NumAssignments == 0) return;
  const std::string name(open.Term().Assignment(a).Name.View());
  if (AskYesNo(30, hcDropAssignmentConfirm, "Drop " + name, "from the gradebook?", 4, 16)) {
    DropAssignment(host, open, a);
  }
}
