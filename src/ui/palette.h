#pragma once

#include <cstdint>
#include <string_view>

#include "ui/geometry.h"

// A palette is a string of bytes; entry i (from 1) is byte i - 1. A view's entries name entries
// of its owner's palette, and the application's palette holds the attributes themselves.
using TPalette = std::string_view;

// What a colour index gives when it falls outside a palette: loud enough to be seen at once.
inline constexpr uint8_t ErrorAttr = 0xCF;

// The video mode's palette choice, and the two looks that follow the real mode.
inline constexpr uint16_t apColor = 0;
inline constexpr uint16_t apBlackWhite = 1;
inline constexpr uint16_t apMonochrome = 2;

// Set by TApplication from what its Terminal reports; the program may change AppPalette alone.
extern uint16_t AppPalette;
extern TPoint ShadowSize;
extern bool ShowMarkers;

// The standard application palettes, entries 1..63, for apColor, apBlackWhite and apMonochrome.
// Entries from 64 on are the program's.
TPalette StandardAppPalette(uint16_t which);

// Sets the three video variables for a mode: shadows 2 x 1 except in monochrome, where list
// markers stand in for the colours it lacks.
void SetVideoMode(uint16_t palette);
