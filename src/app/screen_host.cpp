/*
 * Passes the gradebook's requests on to free functions of the same names, so that LoadClass and
 * SaveClass need only a TClassHost. The leading :: matters in each body: without it the name would
 * find the member itself, not the free function.
 */
#include "app/screen_host.h"

#include "app/command_enabling.h"
#include "dialogs/error_box.h"
#include "sheet/grade_sheet.h"
#include "workflow/file_name_dialog.h"
#include "workflow/replace_confirm.h"

void TScreenHost::OpenGradeSheet() {
  ::OpenGradeSheet();
}

void TScreenHost::CloseGradeSheet() {
  ::CloseGradeSheet();
}

void TScreenHost::DisableClassCommands() {
  ::DisableClassCommands();
}

void TScreenHost::UpdateCommands() {
  ::UpdateCommands();
}

void TScreenHost::RetitleGradeSheet() {
  ::RetitleGradeSheet();
}

void TScreenHost::FocusFirstScore() {
  ::FocusFirstScore();
}

void TScreenHost::SetSheetMessage(std::string_view text) {
  ::SetSheetMessage(text);
}

void TScreenHost::ShowErrorBox(std::string_view text) {
  ::ShowErrorBox(text);
}

void TScreenHost::AskFileName() {
  ::AskFileName(*this);
}

// On false SaveClass stops with Refused and the changes stay unsaved.
bool TScreenHost::ConfirmReplace(std::string_view fileName) {
  return ::ConfirmReplace(fileName);
}

bool TScreenHost::ConfirmReplaceChanged(std::string_view fileName) {
  return ::ConfirmReplaceChanged(fileName);
}
