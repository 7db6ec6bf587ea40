#include "workflow/progress_report_dialog.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/gradebook_commands.h"
#include "dialogs/modal_dialog.h"
#include "dialogs/transfer_record.h"
#include "dialogs/validated_input_lines.h"
#include "platform/dos_path.h"
#include "reports/locale_paper.h"
#include "reports/progress_report.h"
#include "reports/student_file_name.h"
#include "text/ascii_case.h"
#include "text/code_page.h"
#include "ui/radio_buttons.h"

namespace {

constexpr uint16_t OneStudent = 0;
constexpr uint16_t ToPrinter = 0;
constexpr uint16_t ToFile = 1;

constexpr int Width = 44;
constexpr int Height = 17;

constexpr std::string_view NameMissing = "Enter a name for the PDF file";
constexpr std::string_view NameRefused = "A file name only, without / and not . or ..";

struct TProgressData {
  TFieldWord Who;    // 0 the highlighted student, 1 the whole class
  TFieldWord Where;  // 0 the printer, 1 a PDF file
  TFieldText<255> FileName;
};

std::string Plural(int count, std::string_view thing) {
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

// A name shown as a button's text: a "~" in it would mark a hot letter.
std::string WithoutHotMarks(std::string text) {
  std::erase(text, '~');
  return text;
}

// The name the report is saved under: as typed, with ".pdf" after it unless it ends so in any
// letter case, so that no name typed can put a report in place of a class file or its kept work.
std::string WithPdfEnding(const std::string& name) {
  return UpperAscii(name).ends_with(".PDF") ? name : name + ".pdf";
}

// The PDF file offered: for one student (counted from 1) the student's own file name, as a
// family's copy is named, and for the whole class (0) the class file's name, or "Progress" for
// a class never saved; each with ".pdf", in the code page as the field shows it.
std::string ProgressFileName(const TOpenClass& open, int16_t student) {
  if (student >= 1 && student <= open.ClassRec.NumStudents) {
    return Utf8ToCodePage(
        StudentFileNames(open.ClassRec, ".pdf")[static_cast<std::size_t>(student - 1)]);
  }
  if (open.ClassFileName.empty()) return "Progress.pdf";
  return Utf8ToCodePage(SplitPath(open.ClassFileName).Name) + ".pdf";
}

class TProgressDialog : public TDialog {
 public:
  TProgressDialog(TClassHost& host, const TOpenClass& open, int16_t student)
      : TDialog(TRect(0, 0, Width, Height), "Progress report"),
        host_(host),
        open_(open),
        student_(student) {
    Options |= ofCentered;
    HelpCtx = hcAcceptDialog;
    const TClassRecord& record = open.ClassRec;
    who_ = Insert(std::make_unique<TRadioButtons>(
        TRect(5, 3, 39, 5),
        std::vector<std::string>{"~S~tudent  " + WithoutHotMarks(record.StudentName(student).Str()),
                                 "~W~hole class, " + Plural(record.NumStudents, "student")}));
    who_->HelpCtx = hcProgressWho;
    InsertCaptionAbove(*this, *who_, "Report on");
    where_ = Insert(std::make_unique<TRadioButtons>(
        TRect(5, 7, 39, 9),
        std::vector<std::string>{"~P~rinter", "PDF ~f~ile in the class folder"}));
    where_->HelpCtx = hcProgressWhere;
    InsertCaptionAbove(*this, *where_, "Send it to");
    name_ =
        Insert(std::make_unique<TNameInputLine>(TRect(5, 11, 39, 12), TFieldText<255>::Capacity));
    name_->HelpCtx = hcProgressFileName;
    InsertCaptionAbove(*this, *name_, "PDF file name");
    InsertOkCancel(*this, 13, 10, 24);

    TProgressData data;
    data.Where.Set(ToFile);
    data.FileName = Offered(OneStudent);
    SetData(&data);
    who_->Select();
  }

  // The offered name follows the choice of whom, unless the teacher has typed one.
  void HandleEvent(TEvent& event) override {
    TDialog::HandleEvent(event);
    const uint16_t who = who_->Value();
    if (who == shownWho_) return;
    if (name_->Text() == Offered(shownWho_)) {
      TFieldText<255> text;
      text = Offered(who);
      name_->SetData(&text);
      name_->DrawView();
    }
    shownWho_ = who;
  }

  // OK keeps the dialog open, with the name as typed, on a name that is no file of the class's
  // folder, and on a file the teacher does not let the report replace.
  bool Valid(uint16_t command) override {
    if (!TDialog::Valid(command)) return false;
    if (command != cmOK || where_->Value() != ToFile) return true;
    const std::string& name = name_->Text();
    const bool refused = name.find('/') != std::string::npos || name == "." || name == "..";
    if (name.empty() || refused) {
      name_->Select();
      host_.ShowErrorBox(name.empty() ? NameMissing : NameRefused);
      return false;
    }
    if (PathExists(Path()) && !host_.ConfirmReplace(Name())) {
      name_->Select();
      return false;
    }
    return true;
  }

  std::optional<int16_t> Student() const {
    return who_->Value() == OneStudent ? std::optional(student_) : std::nullopt;
  }
  bool Printed() const { return where_->Value() == ToPrinter; }
  std::string Name() const { return WithPdfEnding(name_->Text()); }
  // The file in the class file's folder; a class never saved has its folder in the current one.
  std::string Path() const {
    return SplitPath(open_.ClassFileName).Dir + CodePageGlyphsToUtf8(Name());
  }

 private:
  std::string Offered(uint16_t who) const {
    return ProgressFileName(open_, who == OneStudent ? student_ : int16_t{0});
  }

  TClassHost& host_;
  const TOpenClass& open_;
  int16_t student_;
  TRadioButtons* who_;
  TRadioButtons* where_;
  TInputLine* name_;
  uint16_t shownWho_ = OneStudent;
};

}  // namespace

void ProgressReport(TClassHost& host, const TOpenClass& open, int16_t student,
                    const std::chrono::year_month_day& date) {
  const TClassRecord& record = open.ClassRec;
  const int16_t students = record.NumStudents;
  if (!open.ClassOpen || students < 1) return;
  student = std::clamp<int16_t>(student, 1, students);
  TProgressDialog dialog(host, open, student);
  if (RunModal(dialog) != cmOK) return;
  const TProgressOptions options{dialog.Student(), LocalePaper(), date};
  const std::string pages = Plural(options.Student ? 1 : students, "page");
  if (dialog.Printed()) {
    if (PrintProgressReport(host, record, open.CurrentTerm, options)) {
      host.SetSheetMessage("Sent to the printer (" + pages + ")");
    }
  } else if (SaveProgressReport(host, record, open.CurrentTerm, options, dialog.Path())) {
    host.SetSheetMessage("Saved " + dialog.Name() + " (" + pages + ")");
  }
}
