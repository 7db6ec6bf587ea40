#include "workflow/open_class_dialog.h"

#include <memory>
#include <vector>

#include "commands/gradebook_commands.h"
#include "dialogs/modal_dialog.h"
#include "platform/class_file_search.h"
#include "ui/button.h"
#include "ui/list_box.h"
#include "ui/scroll_bar.h"
#include "ui/string_collection.h"
#include "workflow/new_class.h"
#include "workflow/open_class_file.h"
#include "workflow/save_warning.h"

void OpenClassDialog(TClassHost& host, TOpenClass& open) {
  const std::vector<TClassFileEntry> files = FindClassFiles();
  TStringCollection names;
  for (const TClassFileEntry& file : files) names.Insert(file.ListName);
  const bool any = names.Count() > 0;

  auto dialog = CentredDialog(35, 12, "Open Class", hcOpenClassDialog);
  auto* bar = dialog->Insert(std::make_unique<TScrollBar>(TRect(15, 2, 16, 10)));
  auto* list = dialog->Insert(std::make_unique<TListBox>(TRect(5, 2, 15, 10), 1, bar));
  if (any) {
    dialog->Insert(std::make_unique<TButton>(TRect(20, 2, 30, 4), "~O~pen", cmYes, bfDefault));
  }
  dialog->Insert(
      std::make_unique<TButton>(TRect(20, 5, 30, 7), "~N~ew", cmOK, any ? bfNormal : bfDefault));
  dialog->Insert(std::make_unique<TButton>(TRect(20, 8, 30, 10), "Cancel", cmCancel, bfNormal));
  list->Select();
  TListBoxRec data{&names, 0};
  list->SetData(&data);

  const uint16_t result = RunModal(*dialog);
  if (result == cmCancel) return;
  list->GetData(&data);
  if (AskSaveChanges(host, open)) return;
  if (result == cmOK) {
    NewClass(host, open);
  } else if (result == cmYes && data.Selection < static_cast<uint16_t>(names.Count())) {
    // The list shows each name without its extension; the class opens from the very file that
    // was found, whatever the letter case of its ".TY".
    for (const TClassFileEntry& file : files) {
      if (file.ListName == names.At(data.Selection)) open.ClassFileName = file.FileName;
    }
    // A failure has been shown in its error box and leaves no class open: nothing more to do.
    static_cast<void>(OpenClassFile(host, open, open.ClassFileName));
  }
}
