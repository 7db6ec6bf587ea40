#include "ui/string_collection.h"

#include <algorithm>
#include <utility>

// The open-class list starts with room for ten names, the size of a usual class folder.
TStringCollection::TStringCollection() {
  items_.reserve(10);
}

bool TStringCollection::Insert(std::string item) {
  // std::string compares its bytes as unsigned char, which is the DOS byte order.
  auto at = std::lower_bound(items_.begin(), items_.end(), item);
  if (at != items_.end() && *at == item) return false;
  items_.insert(at, std::move(item));
  return true;
}
