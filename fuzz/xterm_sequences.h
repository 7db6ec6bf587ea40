// The key sequences the terminal description of xterm names, as the real terminal hands them to
// its decoder, for the decoder's fuzz target and seeds.
#pragma once

#include <vector>

#include "terminal/key_decoder.h"
#include "ui/keys.h"

inline std::vector<TKeySequence> XtermSequences() {
  return {{"\x1bOP", kbF1},          {"\x1bOQ", kbF2},          {"\x1bOR", kbF3},
          {"\x1bOS", kbF4},          {"\x1b[15~", kbF5},        {"\x1b[17~", kbF6},
          {"\x1b[18~", kbF7},        {"\x1b[19~", kbF8},        {"\x1b[20~", kbF9},
          {"\x1b[21~", kbF10},       {"\x1b[Z", kbShiftTab},    {"\x1b[5~", kbPgUp},
          {"\x1b[6~", kbPgDn},       {"\x1b[5;5~", kbCtrlPgUp}, {"\x1b[6;5~", kbCtrlPgDn},
          {"\x1bOH", kbHome},        {"\x1bOF", kbEnd},         {"\x1b[2~", kbIns},
          {"\x1b[3~", kbDel},        {"\x1bOA", kbUp},          {"\x1bOB", kbDown},
          {"\x1bOD", kbLeft},        {"\x1bOC", kbRight},       {"\x1b[1;5D", kbCtrlLeft},
          {"\x1b[1;5C", kbCtrlRight}};
}
