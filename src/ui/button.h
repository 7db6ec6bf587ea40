#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/view.h"

inline constexpr uint16_t bfNormal = 0x00;
inline constexpr uint16_t bfDefault = 0x01;

// A push button that issues its command. It is a post-process view, so its plain hot letter
// presses it whenever the focused view leaves the key alone; its Alt letter presses it anywhere.
// The caret stands on the first letter of its title.
class TButton : public TView {
 public:
  TButton(const TRect& bounds, std::string_view title, uint16_t command, uint16_t flags);

  void Draw() override;
  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  // Issues the command, unless the command is disabled.
  virtual void Press();

  bool IsDefault() const { return (flags_ & bfDefault) != 0; }
  // The default button looks and acts as the default only while no other button has the focus.
  bool AmDefault() const;

 private:
  // Where the title starts on the unpressed button.
  TPoint TitlePlace() const;
  void DrawState(bool down);
  void TrackMouse(TEvent& event);
  void FollowCommandSet();

  std::string title_;
  uint16_t command_;
  uint16_t flags_;
  bool down_ = false;
};
