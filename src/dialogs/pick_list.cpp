#include "dialogs/pick_list.h"

#include <utility>

#include "dialogs/modal_dialog.h"
#include "ui/button.h"

int16_t RunPickList(std::string title, uint16_t helpCtx, int16_t count, TListMaker makeList) {
  auto dialog = CentredDialog(30, 18, std::move(title), helpCtx);
  auto* bar = dialog->Insert(std::make_unique<TScrollBar>(TRect(25, 2, 26, 12)));
  TListViewer* list = dialog->Insert(makeList(TRect(5, 2, 25, 12), bar));
  list->SetRange(count);
  list->FocusItem(0);
  dialog->Insert(std::make_unique<TButton>(TRect(4, 14, 14, 16), "OK", cmOK, bfDefault));
  dialog->Insert(std::make_unique<TButton>(TRect(16, 14, 26, 16), "Cancel", cmCancel, bfNormal));
  list->Select();
  // Choosing an item by a double click or Space is left alone: only OK and Enter take it.
  if (RunModal(*dialog) == cmCancel) return 0;
  return static_cast<int16_t>(list->Focused() + 1);
}
