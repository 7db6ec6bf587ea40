// The pick list shared by the student and assignment commands: one name per row, ten rows at a
// time, OK or Enter takes the highlighted one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/list_viewer.h"
#include "ui/scroll_bar.h"

using TListMaker = std::unique_ptr<TListViewer> (*)(const TRect& bounds, TScrollBar* scrollBar);

// Shows `count` items of the list `makeList` builds, the first highlighted; answers the number
// of the chosen one, counted from 1, or 0 when the teacher cancelled.
int16_t RunPickList(std::string title, uint16_t helpCtx, int16_t count, TListMaker makeList);
