#include "dialogs/student_dialogs.h"

#include <memory>

#include "commands/gradebook_commands.h"
#include "data/class_record.h"
#include "data/roster.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/pick_list.h"
#include "dialogs/transfer_record.h"
#include "dialogs/yes_no_question.h"
#include "ui/input_line.h"

namespace {

constexpr int kNameLength = 20;

}  // namespace

int16_t PickStudent() {
  if (ClassRec.NumStudents == 0) return 0;
  return RunPickList("Students", hcStudentList, ClassRec.NumStudents,
                     [](int16_t s) { return ClassRec.StudentName(s).View(); });
}

void EditStudentName(int16_t s) {
  if (s == 0) return;
  auto dialog = CentredDialog(30, 10, "Student", hcStudentName);
  auto* name = dialog->Insert(std::make_unique<TInputLine>(TRect(5, 3, 25, 4), kNameLength));
  InsertCaptionAbove(*dialog, *name, "Student name");
  InsertOkCancel(*dialog, 6, 4, 16);

  TFieldText<kNameLength> data;
  data = ClassRec.StudentName(s).View();
  name->Select();
  dialog->SetData(&data);
  if (RunModal(*dialog) == cmCancel) return;

  dialog->GetData(&data);
  ClassRec.StudentName(s) = data.View();
  ClassChanged = true;
}

bool NameNewStudent() {
  const int16_t s = NewStudentSlot(ClassRec);
  if (s == 0) return false;
  EditStudentName(s);
  if (ClassRec.StudentName(s).Empty()) return false;
  ClassRec.NumStudents = static_cast<int16_t>(ClassRec.NumStudents + 1);
  return true;
}

void AddStudent(TClassHost& host) {
  if (NameNewStudent()) SortStudents(ClassRec);
  host.UpdateCommands();
}

void EditStudent() {
  EditStudentName(PickStudent());
  SortStudents(ClassRec);
}

void ConfirmDropStudent(TClassHost& host, int16_t s) {
  if (s == 0 || ClassRec.NumStudents == 0) return;
  const std::string name(ClassRec.StudentName(s).View());
  const std::string from = "from " + ClassRec.ClassName.Str() + "?";
  if (AskYesNo(40, hcDropStudentConfirm, "Drop " + name, from, 8, 22)) DropStudent(host, s);
}
