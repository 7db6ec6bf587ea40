#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "app_fixture.h"
#include "ui/dialog.h"

// One dialog on the desktop of a headless application. A test inserts controls, scripts the
// terminal, runs the dialog and reads the Screen in dialog coordinates. A script plays once, so
// a table of cases takes a fresh bench per case.
class TDialogBench : public TScreenBench {
 public:
  TDialogBench() : dialog(std::make_unique<TDialog>(TRect(0, 0, 60, 16), "Test")) {}

  template <class V>
  V* Add(std::unique_ptr<V> view) {
    return dialog->Insert(std::move(view));
  }

  // Runs the dialog until a command ends it or the script runs out (which gives cmCancel).
  uint16_t Exec() { return app.DeskTop()->ExecView(dialog.get()); }

  // Screen cells of dialog coordinates, also once the run is over and the dialog is off the
  // desktop.
  TPoint Global(int x, int y) const {
    return app.DeskTop()->MakeGlobal(dialog->Origin + TPoint{x, y});
  }
  std::string Text(int x, int y, int count) const {
    return term.RowText(Global(x, y).y)
        .substr(static_cast<size_t>(Global(x, y).x), static_cast<size_t>(count));
  }
  uint8_t Char(int x, int y) const { return term.CharAt(Global(x, y).x, Global(x, y).y); }
  uint8_t Attr(int x, int y) const { return term.AttrAt(Global(x, y).x, Global(x, y).y); }
  // The attribute of a dialog palette entry, so a test names colours by their role.
  uint8_t Role(uint8_t entry) const {
    const auto appEntry = static_cast<uint8_t>(dialog->GetPalette()[entry - 1u]);
    return static_cast<uint8_t>(app.GetPalette()[appEntry - 1u]);
  }

  TTestApp app{term};
  std::unique_ptr<TDialog> dialog;
};

class ControlFixture : public ::testing::Test, public TDialogBench {};
