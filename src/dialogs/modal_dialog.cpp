#include "dialogs/modal_dialog.h"

#include <utility>

#include "ui/application.h"
#include "ui/desktop.h"
#include "ui/static_text.h"

std::unique_ptr<TDialog> CentredDialog(int width, int height, std::string title, uint16_t helpCtx) {
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, width, height), std::move(title));
  dialog->Options |= ofCentered;
  dialog->HelpCtx = helpCtx;
  return dialog;
}

std::string CentredLines(std::string_view first, std::string_view second) {
  std::string text;
  text += TStaticText::kCentre;
  text += first;
  text += TStaticText::kBreak;
  text += TStaticText::kCentre;
  text += second;
  return text;
}

uint16_t RunModal(TDialog& dialog) {
  return TApplication::Instance()->DeskTop()->ExecView(&dialog);
}
