#include "dialogs/student_dialogs.h"

#include <memory>

#include "commands/gradebook_commands.h"
#include "data/roster.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/pick_list.h"
#include "dialogs/transfer_record.h"
#include "dialogs/yes_no_question.h"
#include "ui/input_line.h"

namespace {

constexpr int NameLength = 20;

}  // namespace

int16_t PickStudent(const TOpenClass& open, int16_t highlighted) {
  const TClassRecord& record = open.ClassRec;
  if (record.NumStudents == 0) return 0;
  return RunPickList(
      "Students", hcStudentList, record.NumStudents,
      [&record](int16_t s) { return record.StudentName(s).View(); }, highlighted);
}

void EditStudentName(TOpenClass& open, int16_t s) {
  if (s == 0) return;
  auto dialog = CentredDialog(30, 10, "Student", hcStudentName);
  auto* name = dialog->Insert(std::make_unique<TInputLine>(TRect(5, 3, 25, 4), NameLength));
  InsertCaptionAbove(*dialog, *name, "Student name");
  InsertOkCancel(*dialog, 6, 4, 16);

  TFieldText<NameLength> data;
  data = open.ClassRec.StudentName(s).View();
  name->Select();
  dialog->SetData(&data);
  if (RunModal(*dialog) == cmCancel) return;

  dialog->GetData(&data);
  open.ClassRec.StudentName(s) = data.View();
  open.ClassChanged = true;
}

bool NameNewStudent(TOpenClass& open) {
  TClassRecord& record = open.ClassRec;
  const int16_t s = NewStudentSlot(record);
  if (s == 0) return false;
  EditStudentName(open, s);
  if (record.StudentName(s).Empty()) return false;
  record.NumStudents = static_cast<int16_t>(record.NumStudents + 1);
  return true;
}

void AddStudent(TClassHost& host, TOpenClass& open) {
  if (NameNewStudent(open)) SortStudents(open.ClassRec);
  host.UpdateCommands();
}

void EditStudent(TOpenClass& open, int16_t highlighted) {
  EditStudentName(open, PickStudent(open, highlighted));
  SortStudents(open.ClassRec);
}

void ConfirmDropStudent(TClassHost& host, TOpenClass& open, int16_t s) {
  const TClassRecord& record = open.ClassRec;
  if (s == 0 || record.NumStudents == 0) return;
  const std::string name(record.StudentName(s).View());
  const std::string from = "from " + record.ClassName.Str() + "?";
  if (AskYesNo(40, hcDropStudentConfirm, "Drop " + name, from, 8, 22)) {
    DropStudent(host, open, s);
  }
}
