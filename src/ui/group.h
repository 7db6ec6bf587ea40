#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/view.h"

// The three phases a focused event passes through in a group.
enum class TPhase { Focused, PreProcess, PostProcess };

enum class TSelectMode { NormalSelect, EnterSelect, LeaveSelect };

// A view made of subviews. Insertion order is the Tab order and the drawing order: the most
// recently inserted view stands in front.
class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  ~TGroup() override;

  // Takes ownership and returns the view typed. A visible selectable view becomes current, so
  // the last one inserted has the focus until another is selected.
  template <class V>
  V* Insert(std::unique_ptr<V> view) {
    V* raw = view.get();
    owned_.push_back(std::move(view));
    InsertView(raw);
    return raw;
  }
  // Takes the view out; gives its ownership back when this group owned it, so discarding the
  // result destroys the view.
  std::unique_ptr<TView> Remove(TView* view);
  // Takes out a view this group owns and destroys it with everything it holds.
  void Destroy(TView* view);

  const std::vector<TView*>& Subviews() const { return subviews_; }
  TView* Current() const { return current_; }
  TPhase Phase() const { return phase_; }
  void SetCurrent(TView* view, TSelectMode mode);
  void SelectNext(bool forwards);

  // Runs `view` modally: inserts it for the run when it has no owner (without taking ownership)
  // and removes it afterwards; returns the command that ended it.
  uint16_t ExecView(TView* view);
  uint16_t Execute() override;
  void EndModal(uint16_t command) override;

  // Takes the new bounds, and when the size changed, lays the subviews out by their grow modes.
  void ChangeBounds(const TRect& bounds) override;
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  // Asks subviews from the most recently inserted back to the first; stops at the first refusal.
  bool Valid(uint16_t command) override;
  // The focused member's context when it is not 0, else the group's own.
  uint16_t GetHelpCtx() override;
  TView* FocusedView() override;
  size_t DataSize() override;
  void GetData(void* record) override;
  void SetData(const void* record) override;
  void SetState(uint16_t state, bool enable) override;

 protected:
  uint16_t endState_ = 0;

 private:
  void InsertView(TView* view);
  // Forgets a view that is being destroyed while still inserted.
  void Forget(TView* view);
  void ResetCurrent();
  void FocusView(TView* view, bool enable);
  void MoveToFront(TView* view);
  friend class TView;

  std::vector<TView*> subviews_;
  std::vector<std::unique_ptr<TView>> owned_;
  TView* current_ = nullptr;
  TPhase phase_ = TPhase::Focused;
};
