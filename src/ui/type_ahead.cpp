/*
 * Finds a list item from letters typed in quick succession, by growing an upper-case prefix and
 * scanning the names round from the current item. Find drops the old prefix after a pause, adds
 * the new letter, and takes it back if nothing matches. Times are read through a replaceable clock
 * pointer.
 */
#include "ui/type_ahead.h"

#include <algorithm>
#include <utility>

#include "text/ascii_case.h"

namespace {

// A pause this long between two letters starts a new search.
constexpr std::chrono::milliseconds SearchPause{1000};

// The letters of the code page's upper half that have two cases, small then capital.
constexpr std::pair<uint8_t, uint8_t> CodePageCases[] = {
    {0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E},
    {0x86, 0x8F}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5},
};

char Upper(char ch) {
  for (const auto& [small, capital] : CodePageCases) {
    if (static_cast<uint8_t>(ch) == small) return static_cast<char>(capital);
  }
  return UpperAscii(ch);
}

bool BeginsWith(std::string_view name, std::string_view upperPrefix) {
  if (name.size() < upperPrefix.size()) return false;
  for (size_t i = 0; i < upperPrefix.size(); ++i) {
    if (Upper(name[i]) != upperPrefix[i]) return false;
  }
  return true;
}

// The first of `count` items from `start` on, going round, whose name begins with `prefix`.
int FirstFrom(int start, int count, std::string_view prefix, const TTypeAhead::TItemName& name) {
  // A start equal to count is fine: with both 5, the order is 0, 1, 2, 3, 4.
  for (int k = 0; k < count; ++k) {
    const int item = (start + k) % count;
    if (BeginsWith(name(item), prefix)) return item;
  }
  return -1;
}

const TTypingClock SystemClock;
const TTypingClock* clock_ = &SystemClock;

}  // namespace

std::chrono::steady_clock::time_point TTypingClock::Now() const {
  return std::chrono::steady_clock::now();
}

const TTypingClock& TypingClock() {
  return *clock_;
}

TTypingClockStandIn::TTypingClockStandIn(const TTypingClock& clock) : previous_(clock_) {
  clock_ = &clock;
}

TTypingClockStandIn::~TTypingClockStandIn() {
  clock_ = previous_;
}

bool TTypeAhead::UnderWay() const {
  return !typed_.empty() && TypingClock().Now() - last_ < SearchPause;
}

bool TTypeAhead::Takes(uint8_t ch) const {
  if (ch == ' ') return UnderWay();
  return ch > ' ' && ch != 0x7F;
}

int TTypeAhead::Find(uint8_t ch, int current, int count, const TItemName& name) {
  // The pause must be tested before last_ is renewed, or it would never be noticed.
  if (!UnderWay()) typed_.clear();
  last_ = TypingClock().Now();
  if (!Takes(ch) || count <= 0) return -1;
  typed_ += Upper(static_cast<char>(ch));
  const int from = std::clamp(current, 0, count - 1);
  const bool fresh = typed_.size() == 1;
  // A longer prefix may still fit the current item, so that search starts on it rather than after
  // it.
  int found = FirstFrom(fresh ? from + 1 : from, count, typed_, name);
  const bool oneLetterAgain =
      !fresh && std::all_of(typed_.begin(), typed_.end(), [&](char c) { return c == typed_[0]; });
  // Typing A twice first looks for a name beginning with AA, and failing that steps to the next
  // one beginning with A.
  if (found < 0 && oneLetterAgain) found = FirstFrom(from + 1, count, typed_.substr(0, 1), name);
  if (found < 0) typed_.pop_back();
  return found;
}
