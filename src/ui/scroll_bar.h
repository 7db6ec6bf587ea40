#pragma once

#include "ui/view.h"

// A bar of arrows, page areas and a thumb over a range of values; vertical when one column
// wide, else horizontal. It tells its owner when its value changed (cmScrollBarChanged) and
// when it was clicked (cmScrollBarClicked), with itself as the info pointer.
class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);

  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  // Clamps the value into min..max; a change of value is announced to the owner.
  void SetParams(int value, int min, int max, int pgStep, int arStep);
  void SetValue(int value);
  void SetStep(int pgStep, int arStep);

  int Value() const { return value_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  int PgStep() const { return pgStep_; }
  int ArStep() const { return arStep_; }
  bool Vertical() const { return Size.x == 1; }
  // The thumb's cell along the bar, from 1 (next to the first arrow).
  int ThumbPos() const;

 private:
  enum class TPart { None, ArrowMinus, ArrowPlus, PageMinus, PagePlus, Thumb };

  int Length() const { return Vertical() ? Size.y : Size.x; }
  int Along(TPoint local) const { return Vertical() ? local.y : local.x; }
  TPart PartAt(TPoint local) const;
  int ValueAt(int pos) const;
  void Step(TPart part);
  void DragThumb(TEvent& event);

  int value_ = 0;
  int min_ = 0;
  int max_ = 0;
  int pgStep_ = 1;
  int arStep_ = 1;
};
