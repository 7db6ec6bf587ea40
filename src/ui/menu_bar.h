#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/view.h"

// A menu item: its text with a ~tilde~ hot letter, the command, the hot key that gives the
// command from anywhere in the main loop, its help context, and the key label shown at the
// right. An item with no text is a separator line.
struct TMenuItem {
  std::string Name;
  uint16_t Command = 0;
  uint16_t KeyCode = 0;
  uint16_t HelpCtx = hcNoContext;
  std::string Param;

  bool IsSeparator() const { return Name.empty(); }
};

inline TMenuItem MenuSeparator() {
  return {};
}

// One title of the menu bar and the box of items it opens.
struct TSubMenu {
  std::string Name;
  uint16_t HelpCtx = hcNoContext;
  std::vector<TMenuItem> Items;
};

class TMenuBar;

// The box of one open menu; it stands on the application in front of everything else while
// the menu is open, and draws what the bar tells it.
class TMenuBox : public TView {
 public:
  TMenuBox(const TRect& bounds, const TMenuBar& bar, const TSubMenu& menu);

  void Draw() override;
  TPalette GetPalette() const override;
  // The item under a point (screen coordinates), or -1.
  int ItemAt(TPoint global) const;

  // The size a box needs for a menu.
  static TPoint SizeFor(const TSubMenu& menu);

 private:
  const TMenuBar& bar_;
  const TSubMenu& menu_;
};

// The top line. It sees every key before the focused view in the main loop: an enabled item's
// hot key becomes the item's command, Alt with a title's letter opens that menu, F10 (or cmMenu)
// opens the bar. While open it runs a modal loop of its own, reports the help context of the
// highlighted item or title, and puts the caret on it.
class TMenuBar : public TView {
 public:
  TMenuBar(const TRect& bounds, std::vector<TSubMenu> menus);

  int HighlightedItem() const { return item_; }

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;
  uint16_t GetHelpCtx() override;
  // The command chosen, or 0 when the menu was left without a choice.
  uint16_t Execute() override;
  // Closes the open menu without a choice.
  void EndModal(uint16_t command) override;

 private:
  void Run(int title, bool dropBox);
  void Track(TEvent& event);
  void HandleKey(uint16_t keyCode);
  void SelectTitle(int title, bool dropBox);
  void OpenBox();
  void CloseBox();
  void MoveItem(int step);
  void HighlightItem(int item);
  void PlaceCursor();
  void Choose(const TMenuItem& item);
  int TitleAt(TPoint global) const;
  int TitleX(int title) const;
  const TMenuItem* FindHotKey(uint16_t keyCode) const;

  std::vector<TSubMenu> menus_;
  TMenuBox* box_ = nullptr;
  int title_ = -1;
  int item_ = -1;
  uint16_t chosen_ = 0;
  bool done_ = false;
};
