// The pick list shared by the student and assignment commands: one name per row, ten rows at a
// time, OK or Enter takes the highlighted one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The name of item n, counted from 1.
using TItemName = std::function<std::string_view(int16_t n)>;

// Shows the names of `count` items with item `highlighted` (counted from 1; the first when out of
// range) highlighted, and finds one by the first letters of its name as they are typed; answers
// the number of the chosen one, counted from 1, or 0 when the teacher cancelled.
int16_t RunPickList(std::string title, uint16_t helpCtx, int16_t count, TItemName itemName,
                    int16_t highlighted);
