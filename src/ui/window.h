#pragma once

#include <cstdint>
#include <string>

#include "ui/group.h"

// Window flags.
inline constexpr uint8_t wfMove = 0x01;
inline constexpr uint8_t wfGrow = 0x02;
inline constexpr uint8_t wfClose = 0x04;
inline constexpr uint8_t wfZoom = 0x08;

// Which eight application entries a window draws with.
enum TWindowPalette { wpBlueWindow, wpCyanWindow, wpGrayWindow };

inline constexpr int wnNoNumber = 0;

// A framed group on the desktop. Tab and Shift-Tab move between its selectable subviews;
// Alt with its number selects it.
class TWindow : public TGroup {
 public:
  TWindow(const TRect& bounds, std::string title, int number);

  uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
  int Number;
  TWindowPalette Palette = wpBlueWindow;

  const std::string& GetTitle() const { return title_; }
  void SetTitle(std::string title);
  bool IsZoomed() const;

  // Closes the window if it agrees, which destroys it when its owner owns it.
  virtual void Close();
  virtual void Zoom();

  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;
  void SetState(uint16_t state, bool enable) override;

 private:
  std::string title_;
  TRect unzoomed_;
};
