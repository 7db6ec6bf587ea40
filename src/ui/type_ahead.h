// Finding an item of a list by typing the first letters of its name, as the file lists of desktop
// programs do: each letter typed within a second of the one before lengthens what is looked for,
// and a pause starts a new search. Letters match in either case, the code page's own included.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// When the keys come, on a steady clock: the system's, unless a test has put its own in place.
class TTypingClock {
 public:
  virtual ~TTypingClock() = default;
  virtual std::chrono::steady_clock::time_point Now() const;
};

const TTypingClock& TypingClock();

// Puts `clock` in the place of the one in use while it lives; for tests.
class TTypingClockStandIn {
 public:
  explicit TTypingClockStandIn(const TTypingClock& clock);
  ~TTypingClockStandIn();
  TTypingClockStandIn(const TTypingClockStandIn&) = delete;
  TTypingClockStandIn& operator=(const TTypingClockStandIn&) = delete;

 private:
  const TTypingClock* previous_;
};

class TTypeAhead {
 public:
  // The name of item `item` of the list, counted from 0.
  using TItemName = std::function<std::string_view(int item)>;

  // Whether a typed character finds an item: any that shows, but a blank only within a name,
  // after the letters before it.
  bool Takes(uint8_t ch) const;
  // Takes a typed character and answers the item to go to: the first one from `current` on
  // whose name begins with what has been typed, going round past the last of `count` items; a
  // new search begins with the item after `current`, and so does one letter typed again and
  // again, which steps through the names that begin with it. -1 when no name matches; the
  // character is then forgotten, so the letters before it still count.
  int Find(uint8_t ch, int current, int count, const TItemName& name);

 private:
  bool UnderWay() const;

  std::string typed_;  // in upper case
  std::chrono::steady_clock::time_point last_;
};
