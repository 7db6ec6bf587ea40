#pragma once

#include <string>
#include <vector>

// A list of strings kept in ascending byte order; an entry equal to one already present is not
// added, so a class name found twice is listed once.
class TStringCollection {
 public:
  TStringCollection();

  // Answers whether the string was added (false when an equal entry is already present).
  bool Insert(std::string item);
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& At(int index) const { return items_[static_cast<size_t>(index)]; }

 private:
  std::vector<std::string> items_;
};
