#pragma once

#include <string>
#include <vector>

#include "ui/cluster.h"

// A cluster where exactly one item is chosen; its value is the index of that item.
class TRadioButtons : public TCluster {
 public:
  TRadioButtons(const TRect& bounds, std::vector<std::string> items);

  void Draw() override;

 protected:
  bool Mark(int item) const override;
  void Press(int item) override;
};
