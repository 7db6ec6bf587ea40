#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/commands.h"
#include "ui/draw_buffer.h"
#include "ui/event.h"
#include "ui/geometry.h"
#include "ui/palette.h"

class TGroup;
class TScreen;

// State bits.
inline constexpr uint16_t sfVisible = 0x0001;
inline constexpr uint16_t sfCursorVis = 0x0002;
inline constexpr uint16_t sfCursorIns = 0x0004;
inline constexpr uint16_t sfShadow = 0x0008;
inline constexpr uint16_t sfActive = 0x0010;
inline constexpr uint16_t sfSelected = 0x0020;
inline constexpr uint16_t sfFocused = 0x0040;
inline constexpr uint16_t sfDisabled = 0x0100;
inline constexpr uint16_t sfModal = 0x0200;

// Option bits.
inline constexpr uint16_t ofSelectable = 0x0001;
inline constexpr uint16_t ofTopSelect = 0x0002;
inline constexpr uint16_t ofFirstClick = 0x0004;
inline constexpr uint16_t ofPreProcess = 0x0010;
inline constexpr uint16_t ofPostProcess = 0x0020;
// Takes a key marked Folded, the nearest letter to a character the code page lacks. Keys reach
// a view without it only as what was typed, so that no letter the teacher did not type presses a
// hot key or picks an item.
inline constexpr uint16_t ofFoldedLetters = 0x0040;
inline constexpr uint16_t ofCenterX = 0x0100;
inline constexpr uint16_t ofCenterY = 0x0200;
inline constexpr uint16_t ofCentered = ofCenterX | ofCenterY;

// How a view follows a change of its owner's size (TGroup::ChangeBounds). Each flag names an edge
// of the view that keeps its distance from the owner's far side, right or bottom; an edge without
// its flag keeps its place. A view centred on its owner (ofCenterX, ofCenterY) is centred anew.
inline constexpr uint8_t gmLeftEdge = 0x01;
inline constexpr uint8_t gmTopEdge = 0x02;
inline constexpr uint8_t gmRightEdge = 0x04;
inline constexpr uint8_t gmBottomEdge = 0x08;
// Grows and shrinks with the owner: a window that fills the desktop, a frame.
inline constexpr uint8_t gmFill = gmRightEdge | gmBottomEdge;

inline constexpr uint16_t hcNoContext = 0;

// The base of everything on the screen: a rectangle in its owner's coordinates that draws itself
// and handles events. Drawing happens only while the application composes the screen; outside
// that the write operations do nothing, and DrawView just asks for the next composition.
class TView {
 public:
  explicit TView(const TRect& bounds);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  TPoint Origin;  // in the owner's coordinates
  TPoint Size;
  TPoint Cursor;  // the caret, in this view's coordinates
  uint16_t Options = 0;
  uint8_t GrowMode = 0;
  uint16_t HelpCtx = hcNoContext;

  TGroup* Owner() const { return owner_; }

  // Geometry.
  TRect GetBounds() const;
  TRect GetExtent() const;
  virtual void ChangeBounds(const TRect& bounds);
  TPoint MakeGlobal(TPoint local) const;
  TPoint MakeLocal(TPoint global) const;
  bool MouseInView(TPoint global) const;

  // Drawing. Colours are palette indexes, mapped by GetColor.
  virtual void Draw();
  virtual void DrawView();
  virtual TPalette GetPalette() const;
  // Maps the index in the low byte and the one in the high byte up the owner chain to attributes.
  uint16_t GetColor(uint16_t color) const;
  uint8_t MapColor(uint8_t index) const;
  // WriteBuf takes w x h cells row after row from the buffer; WriteLine repeats its first w.
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buffer);
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer);
  // Composes this view into the screen, clipped to `clip` (screen coordinates).
  void DrawInto(TScreen& screen, const TRect& clip);

  // Events.
  virtual void HandleEvent(TEvent& event);
  virtual void GetEvent(TEvent& event);
  virtual void PutEvent(const TEvent& event);
  void ClearEvent(TEvent& event);
  // Whether the owner is offering the event to its post-process views, which it does only when
  // the focused view left the event alone: then a plain letter may press a hot key.
  bool InPostProcess() const;
  // Fetches events while a Mouse button is held; false when it was released (or input ended).
  bool MouseEvent(TEvent& event, uint16_t mask);

  // Modal execution.
  virtual uint16_t Execute();
  virtual void EndModal(uint16_t command);
  // The view whose modal loop runs now.
  TView* TopView() const;

  virtual bool Valid(uint16_t command);
  virtual uint16_t GetHelpCtx();
  // The view a key reaches first: this one, or in a group its current view's.
  virtual TView* FocusedView();

  // Data transfer through a record laid out in insertion order.
  virtual size_t DataSize();
  virtual void GetData(void* record);
  virtual void SetData(const void* record);

  // State and focus.
  bool GetState(uint16_t mask) const { return (state_ & mask) == mask; }
  uint16_t State() const { return state_; }
  virtual void SetState(uint16_t state, bool enable);
  void Select();
  bool Focus();
  void Show();
  void Hide();
  void SetCursor(int x, int y);
  void ShowCursor();
  void HideCursor();
  void BlockCursor();
  void NormalCursor();

  // The enabled command set, shared by every view of the running program.
  static bool CommandEnabled(uint16_t command);
  static void EnableCommands(const TCommandSet& commands);
  static void DisableCommands(const TCommandSet& commands);
  static void EnableCommand(uint16_t command);
  static void DisableCommand(uint16_t command);
  static const TCommandSet& GetCommands();
  static void SetCommands(const TCommandSet& commands);
  // True once the set changed since the last broadcast of the change; reading clears it.
  static bool TakeCommandSetChanged();

 private:
  friend class TGroup;

  TGroup* owner_ = nullptr;
  uint16_t state_ = sfVisible;
  TScreen* drawScreen_ = nullptr;  // set only while composing
  TRect drawClip_;                 // screen coordinates
  static TView* modalTop_;
  static TCommandSet curCommandSet_;
  static bool commandSetChanged_;
};

// Hands a message to a view: returns the view that took it (its info pointer), or nullptr.
void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr);
