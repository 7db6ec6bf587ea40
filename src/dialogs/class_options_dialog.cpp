/*
 * Shows the class name and two choices as radio buttons, then turns the buttons back into the
 * record's own values. The dialog works on a copy, and nothing is written until it has been
 * confirmed. After the record is stored the current term is brought into range, and only then are
 * the host's title and commands renewed.
 */
#include "dialogs/class_options_dialog.h"

#include <memory>

#include "commands/gradebook_commands.h"
#include "data/class_edit.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/transfer_record.h"
#include "dialogs/validated_input_lines.h"
#include "text/code_page.h"
#include "ui/radio_buttons.h"

namespace {

// Each is the position of its group's first button, counted from 0, not a value kept in the class.
constexpr uint16_t Trimesters = 0;
constexpr uint16_t TotalPoints = 0;

struct TClassOptionsData {
  TFieldText<30> ClassName;
  TFieldWord Terms;   // 0 three trimesters, 1 four quarters
  TFieldWord Method;  // 0 total points, 1 category weights
};

}  // namespace

void EditClassOptions(TClassHost& host, TOpenClass& open) {
  if (!open.ClassOpen) return;
  TClassRecord& record = open.ClassRec;
  auto dialog = CentredDialog(40, 18, "Class", hcAcceptDialog);
  auto* name = dialog->Insert(std::make_unique<TNameInputLine>(TRect(5, 3, 35, 4), 30));
  name->HelpCtx = hcClassName;
  InsertCaptionAbove(*dialog, *name, "Class name");
  auto* terms = dialog->Insert(std::make_unique<TRadioButtons>(
      TRect(9, 6, 31, 8), std::vector<std::string>{"~3~ Trimesters", "~4~ Quarters"}));
  terms->HelpCtx = hcTermsPerYear;
  InsertCaptionAbove(*dialog, *terms, "Terms per year");
  auto* method = dialog->Insert(std::make_unique<TRadioButtons>(
      TRect(9, 10, 31, 12), std::vector<std::string>{"~T~otal points", "~C~ategory weights"}));
  method->HelpCtx = hcGradingMethod;
  InsertCaptionAbove(*dialog, *method, "Compute grades using");
  InsertOkCancel(*dialog, 14, 8, 22);

  TClassOptionsData data;
  data.ClassName = record.ClassName.View();
  // Any count but 3 shows as quarters, and OK then stores 4.
  data.Terms.Set(record.TermsPerYear == 3 ? 0 : 1);
  // Any method byte but 0 grades by total points.
  data.Method.Set(record.GradingMethod == gmCategoryWeights ? 1 : 0);
  name->Select();
  dialog->SetData(&data);
  if (RunModal(*dialog) == cmCancel) return;

  dialog->GetData(&data);
  // The edit must begin before the writes, since the current term may move below as part of the
  // same change.
  TClassEdit edit(open);
  record.ClassName = WithoutBlanksAround(data.ClassName.View());
  record.TermsPerYear = data.Terms.Get() == Trimesters ? 3 : 4;
  record.GradingMethod = data.Method.Get() == TotalPoints ? gmTotalPoints : gmCategoryWeights;
  // A class standing in term 4 goes to term 3 when it turns to trimesters; the fourth term's block
  // itself is not cleared.
  if (open.CurrentTerm > record.TermsPerYear) open.CurrentTerm = record.TermsPerYear;
  host.RetitleGradeSheet();
  host.UpdateCommands();
  open.ClassChanged = true;
  edit.Done({"edit of the class options"});
}
