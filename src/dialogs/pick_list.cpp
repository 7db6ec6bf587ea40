#include "dialogs/pick_list.h"

#include <memory>
#include <utility>

#include "dialogs/modal_dialog.h"
#include "ui/list_viewer.h"
#include "ui/scroll_bar.h"
#include "ui/type_ahead.h"

namespace {

class TNameListViewer : public TListViewer {
 public:
  TNameListViewer(const TRect& bounds, TScrollBar* scrollBar, TItemName itemName)
      : TListViewer(bounds, 1, scrollBar), itemName_(std::move(itemName)) {}

  std::string GetText(int item, int maxLen) const override {
    if (item < 0 || item >= Range()) return {};
    return std::string(Name(item).substr(0, static_cast<size_t>(maxLen)));
  }

  // Typed letters find a name; every other key is the list's, Space too unless it goes on with
  // a name being typed.
  void HandleEvent(TEvent& event) override {
    if (event.What == evKeyDown && GetState(sfSelected) &&
        typeAhead_.Takes(event.KeyDown.CharCode())) {
      const int found = typeAhead_.Find(event.KeyDown.CharCode(), Focused(), Range(),
                                        [this](int item) { return Name(item); });
      if (found >= 0) FocusItem(found);
      ClearEvent(event);
      return;
    }
    TListViewer::HandleEvent(event);
  }

 private:
  std::string_view Name(int item) const { return itemName_(static_cast<int16_t>(item + 1)); }

  TItemName itemName_;
  TTypeAhead typeAhead_;
};

}  // namespace

int16_t RunPickList(std::string title, uint16_t helpCtx, int16_t count, TItemName itemName,
                    int16_t highlighted) {
  auto dialog = CentredDialog(30, 18, std::move(title), helpCtx);
  auto* bar = dialog->Insert(std::make_unique<TScrollBar>(TRect(25, 2, 26, 12)));
  auto* list = dialog->Insert(
      std::make_unique<TNameListViewer>(TRect(5, 2, 25, 12), bar, std::move(itemName)));
  list->SetRange(count);
  list->FocusItem(highlighted >= 1 && highlighted <= count ? highlighted - 1 : 0);
  InsertOkCancel(*dialog, 14, 4, 16);
  list->Select();
  // Choosing an item by a double click or Space is left alone: only OK and Enter take it.
  if (RunModal(*dialog) == cmCancel) return 0;
  return static_cast<int16_t>(list->Focused() + 1);
}
