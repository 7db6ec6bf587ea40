#include "app/sign_on.h"

#include <memory>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/commands.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/static_text.h"

void ShowSignOn() {
  auto box = std::make_unique<TDialog>(TRect(0, 0, 60, 20), "");
  box->Options |= ofCentered;
  box->HelpCtx = hcNoContext;
  box->Insert(
      std::make_unique<TStaticText>(TRect(2, 3, 58, 13),
                                    "\x03Tallyra\r\r\x03Version 1.1\r\r\r"
                                    "\x03"
                                    "A gradebook for a teacher: students, assignments and\r"
                                    "\x03scores of one class, its grades for every term and the\r"
                                    "\x03school year, and the reports to print."));
  box->Insert(std::make_unique<TButton>(TRect(25, 15, 35, 17), "O~K~", cmOK, bfDefault));
  TApplication::Instance()->DeskTop()->ExecView(box.get());
}
