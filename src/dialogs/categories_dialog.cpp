/*
 * Copies the categories into a record, lets the dialog edit that copy, and writes it back only
 * when the dialog was not cancelled. The class stays untouched while the dialog runs, and the edit
 * begins after it is confirmed, so cancelling leaves no change behind. The same row numbers lead
 * from category to field and back.
 */
#include "dialogs/categories_dialog.h"

#include <memory>
#include <string>

#include "commands/gradebook_commands.h"
#include "data/class_edit.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/transfer_record.h"
#include "dialogs/validated_input_lines.h"
#include "text/code_page.h"
#include "text/number_text.h"

namespace {

constexpr int NameLength = 20;
constexpr int WeightLength = 8;

// The name stands before the weight because the lines are inserted in that order, and SetData and
// GetData go through the record in step with them.
struct TCategoryRow {
  TFieldText<NameLength> Name;
  TFieldText<WeightLength> Weight;
};

struct TCategoriesData {
  TCategoryRow Rows[NumCategories];
};

}  // namespace

void EditCategories(TOpenClass& open) {
  if (!open.ClassOpen) return;
  auto dialog = CentredDialog(40, 16, "Categories", hcAcceptDialog);
  TView* first = nullptr;
  for (int r = 1; r <= NumCategories; ++r) {
    // Row r lies at y = 1 + 2r, so the first is at 3 and its caption fits on row 2.
    const int y = 1 + 2 * r;
    auto* name =
        dialog->Insert(std::make_unique<TNameInputLine>(TRect(5, y, 25, y + 1), NameLength));
    name->HelpCtx = hcCategoryName;
    // Only the first row carries the column captions.
    if (r == 1) InsertCaptionAbove(*dialog, *name, "Category");
    auto* weight =
        dialog->Insert(std::make_unique<TPercentInputLine>(TRect(27, y, 35, y + 1), WeightLength));
    weight->HelpCtx = hcCategoryWeight;
    if (r == 1) InsertCaptionAbove(*dialog, *weight, "Weight");
    if (first == nullptr) first = name;
  }
  InsertOkCancel(*dialog, 12, 8, 22);

  TCategoriesData data;
  for (int r = 1; r <= NumCategories; ++r) {
    const TCategoryRec& category = open.ClassRec.Category(r);
    data.Rows[r - 1].Name = category.Name.View();
    data.Rows[r - 1].Weight = std::to_string(category.Weight);
  }
  first->Select();
  dialog->SetData(&data);
  if (RunModal(*dialog) == cmCancel) return;

  dialog->GetData(&data);
  // Opened before the first write and closed after the last, so all rows are taken back together.
  TClassEdit edit(open);
  for (int r = 1; r <= NumCategories; ++r) {
    TCategoryRec& category = open.ClassRec.Category(r);
    category.Name = WithoutBlanksAround(data.Rows[r - 1].Name.View());
    category.Weight =
        static_cast<int16_t>(NumberFromText(data.Rows[r - 1].Weight.View()).value_or(0));
  }
  open.ClassChanged = true;
  edit.Done({"edit of the categories"});
}
