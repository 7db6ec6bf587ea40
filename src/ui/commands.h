#pragma once

#include <bitset>
#include <cstdint>

// Standard commands. The program's own start at 110; the framework keeps its internal
// broadcasts in 50..99 so that the two never meet.
inline constexpr uint16_t cmValid = 0;
inline constexpr uint16_t cmQuit = 1;
inline constexpr uint16_t cmError = 2;
inline constexpr uint16_t cmMenu = 3;
inline constexpr uint16_t cmClose = 4;
inline constexpr uint16_t cmZoom = 5;
inline constexpr uint16_t cmResize = 6;
inline constexpr uint16_t cmNext = 7;
inline constexpr uint16_t cmPrev = 8;
inline constexpr uint16_t cmHelp = 9;
inline constexpr uint16_t cmOK = 10;
inline constexpr uint16_t cmCancel = 11;
inline constexpr uint16_t cmYes = 12;
inline constexpr uint16_t cmNo = 13;
inline constexpr uint16_t cmDefault = 14;

// Broadcasts; the info pointer names the view the news is about.
inline constexpr uint16_t cmReceivedFocus = 50;
inline constexpr uint16_t cmReleasedFocus = 51;
inline constexpr uint16_t cmCommandSetChanged = 52;
inline constexpr uint16_t cmScrollBarChanged = 53;
inline constexpr uint16_t cmScrollBarClicked = 54;
inline constexpr uint16_t cmListItemSelected = 55;
inline constexpr uint16_t cmSelectWindowNum = 56;
// Asks whether a view takes the Alt key its info pointer points to as a hot key; the view that
// does clears the event.
inline constexpr uint16_t cmTakesHotKey = 57;

// The set of enabled commands. Only 0..255 can be switched off; higher codes always count as
// enabled, so a program can have commands nobody can disable.
class TCommandSet {
 public:
  static constexpr uint16_t Size = 256;

  bool Has(uint16_t command) const { return command >= Size || bits_.test(command); }
  void Enable(uint16_t command);
  void Disable(uint16_t command);
  void Enable(const TCommandSet& commands) { bits_ |= commands.bits_; }
  void Disable(const TCommandSet& commands) { bits_ &= ~commands.bits_; }
  void EnableAll() { bits_.set(); }

  friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

 private:
  std::bitset<Size> bits_;
};
