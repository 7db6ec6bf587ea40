#include "dialogs/student_dialogs.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commands/gradebook_commands.h"
#include "data/class_edit.h"
#include "data/roster.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/pick_list.h"
#include "dialogs/transfer_record.h"
#include "dialogs/validated_input_lines.h"
#include "dialogs/yes_no_question.h"
#include "text/code_page.h"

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

namespace {

// The "Student" dialog over a name; the name confirmed, without blanks around it, none when the
// teacher cancelled.
std::optional<std::string> AskStudentName(std::string_view shown) {
  auto dialog = CentredDialog(30, 10, "Student", hcStudentName);
  auto* name = dialog->Insert(std::make_unique<TNameInputLine>(TRect(5, 3, 25, 4), NameLength));
  InsertCaptionAbove(*dialog, *name, "Student name");
  InsertOkCancel(*dialog, 6, 4, 16);

  TFieldText<NameLength> data;
  data = shown;
  name->Select();
  dialog->SetData(&data);
  if (RunModal(*dialog) == cmCancel) return std::nullopt;
  dialog->GetData(&data);
  return std::string(WithoutBlanksAround(data.View()));
}

}  // namespace

bool EditStudentName(TOpenClass& open, int16_t s) {
  if (s == 0) return false;
  const std::optional<std::string> name = AskStudentName(open.ClassRec.StudentName(s).View());
  if (!name) return false;
  open.ClassRec.StudentName(s) = *name;
  open.ClassChanged = true;
  return true;
}

int16_t NameNewStudent(TOpenClass& open) {
  TClassRecord& record = open.ClassRec;
  if (record.NumStudents >= MaxStudents) return 0;
  // The slot is prepared only for a name: a student left unnamed leaves the record as it was,
  // so that undoing an earlier drop still finds the dropped student's bytes there.
  const std::optional<std::string> name = AskStudentName("");
  if (!name) return 0;
  open.ClassChanged = true;
  if (name->empty()) return 0;
  const int16_t s = NewStudentSlot(record);
  record.StudentName(s) = *name;
  record.NumStudents = s;
  return s;
}

void AddStudent(TClassHost& host, TOpenClass& open) {
  TClassEdit edit(open);
  if (const int16_t s = NameNewStudent(open); s != 0) {
    const std::string name = open.ClassRec.StudentName(s).Str();
    edit.Done({"new student " + name, 0, SortStudents(open.ClassRec, s), 0});
  }
  host.UpdateCommands();
}

void EditStudent(TOpenClass& open, int16_t highlighted) {
  const int16_t s = PickStudent(open, highlighted);
  TClassEdit edit(open);
  const std::string before = s == 0 ? "" : open.ClassRec.StudentName(s).Str();
  const bool renamed = EditStudentName(open, s);
  // The roster is sorted even when nothing was renamed, which moves only a class whose file
  // held it out of order.
  const int16_t place = SortStudents(open.ClassRec, s);
  if (renamed) {
    edit.Done(
        {"rename of " + before + " to " + open.ClassRec.StudentName(place).Str(), 0, place, 0, s});
  } else {
    edit.Done({"sort of the roster"});
  }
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
