/*
 * Lays out one percentage field per letter grade, fills the fields from the class and stores them
 * all once the dialog is confirmed. The fields run from the highest letter down while the cutoffs
 * count upwards, so both loops go through CutoffOfField. An unused cutoff travels as empty text in
 * both directions.
 */
#include "dialogs/cutoffs_dialog.h"

#include <memory>
#include <string>

#include "commands/gradebook_commands.h"
#include "data/class_edit.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/transfer_record.h"
#include "dialogs/validated_input_lines.h"
#include "text/number_text.h"
#include "ui/label.h"

namespace {

constexpr int CutoffLength = 5;

// Field j (1..12) runs from A+ down to D-, so it holds cutoff 13 - j.
int CutoffOfField(int j) {
  return NumCutoffs + 1 - j;
}

struct TCutoffsData {
  TFieldText<CutoffLength> Fields[NumCutoffs];
};

}  // namespace

void EditCutoffs(TOpenClass& open) {
  if (!open.ClassOpen) return;
  auto dialog = CentredDialog(43, 13, "Letter Grade Cutoffs", hcCutoffs);
  TView* first = nullptr;
  // Four columns of three, A to D; each line goes in before its label.
  for (int j = 1; j <= NumCutoffs; ++j) {
    // Dividing before multiplying gives whole columns: field 5 has x = 2 + 4 / 3 * 10 = 12 and y =
    // 2 + 4 % 3 * 2 = 4, the middle of the second column.
    const int x = 2 + (j - 1) / 3 * 10;
    const int y = 2 + (j - 1) % 3 * 2;
    auto* line = dialog->Insert(
        std::make_unique<TPercentInputLine>(TRect(x + 3, y, x + 8, y + 1), CutoffLength));
    dialog->Insert(std::make_unique<TLabel>(TRect(x, y, x + 3, y + 1),
                                            LetterGradeNames(CutoffOfField(j)), line));
    if (first == nullptr) first = line;
  }
  InsertOkCancel(*dialog, 9, 8, 24);

  TCutoffsData data;
  for (int j = 1; j <= NumCutoffs; ++j) {
    const int16_t cutoff = open.ClassRec.Cutoff(CutoffOfField(j));
    data.Fields[j - 1] = cutoff == NoCutoff ? std::string() : std::to_string(cutoff);
  }
  first->Select();
  dialog->SetData(&data);
  if (RunModal(*dialog) == cmCancel) return;

  dialog->GetData(&data);
  TClassEdit edit(open);
  for (int j = 1; j <= NumCutoffs; ++j) {
    const auto value = NumberFromText(data.Fields[j - 1].View());
    // The test asks whether a number was read, not whether it is nonzero, so a typed 0 is stored
    // as 0.
    open.ClassRec.Cutoff(CutoffOfField(j)) = value ? static_cast<int16_t>(*value) : NoCutoff;
  }
  open.ClassChanged = true;
  edit.Done({"edit of the letter grade cutoffs"});
}
