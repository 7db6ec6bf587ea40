// The pieces of a dialog's data record, byte for byte as its controls read and write them, so a
// record is a plain struct of its fields in insertion order with no padding between them.
#pragma once

#include <cstdint>
#include <cstring>

#include "data/class_record.h"

// An input line of at most N characters: its length byte and N bytes of text.
template <std::size_t N>
using TFieldText = TShortString<N>;

// A cluster's value: a 16-bit word in the host's byte order, at any offset.
class TFieldWord {
 public:
  uint16_t Get() const {
    uint16_t value;
    std::memcpy(&value, bytes_, sizeof value);
    return value;
  }
  void Set(uint16_t value) { std::memcpy(bytes_, &value, sizeof value); }

 private:
  unsigned char bytes_[sizeof(uint16_t)] = {};
};

static_assert(sizeof(TFieldWord) == 2 && alignof(TFieldWord) == 1);
