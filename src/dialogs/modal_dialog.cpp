/*
 * Supplies the steps the dialogs share, from an empty centred frame to the modal run. A caller
 * inserts its controls and buttons, fills the fields and calls RunModal, which only borrows the
 * dialog, so the fields can still be read after it returns.
 */
#include "dialogs/modal_dialog.h"

#include <utility>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/desktop.h"
#include "ui/label.h"
#include "ui/static_text.h"

std::unique_ptr<TDialog> CentredDialog(int width, int height, std::string title, uint16_t helpCtx) {
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, width, height), std::move(title));
  // The rectangle above gives only the size; this flag leaves the position to the desktop.
  dialog->Options |= ofCentered;
  dialog->HelpCtx = helpCtx;
  return dialog;
}

void InsertCaptionAbove(TDialog& dialog, TView& control, std::string_view caption) {
  const TRect bounds = control.GetBounds();
  // The control must already have its final bounds, as the label's place is worked out from them
  // once.
  dialog.Insert(std::make_unique<TLabel>(TRect(bounds.a.x, bounds.a.y - 1, bounds.b.x, bounds.a.y),
                                         caption, &control));
}

void InsertOkCancel(TDialog& dialog, int top, int okLeft, int cancelLeft) {
  dialog.Insert(
      std::make_unique<TButton>(TRect(okLeft, top, okLeft + 10, top + 2), "OK", cmOK, bfDefault));
  dialog.Insert(std::make_unique<TButton>(TRect(cancelLeft, top, cancelLeft + 10, top + 2),
                                          "Cancel", cmCancel, bfNormal));
}

std::string CentredLines(std::string_view first, std::string_view second) {
  std::string text;
  text += TStaticText::Centre;
  text += first;
  text += TStaticText::Break;
  text += TStaticText::Centre;
  text += second;
  return text;
}

uint16_t RunModal(TDialog& dialog) {
  return TApplication::Instance()->DeskTop()->ExecView(&dialog);
}
