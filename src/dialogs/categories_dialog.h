// The "Categories" dialog: the names and weights of the four assignment categories at once.
#pragma once

#include "data/open_class.h"

// Edits the open class's categories; on OK stores every name and weight as typed, an empty
// weight as 0, and marks the class changed: one change the teacher can take back. Does nothing
// while no class is open.
void EditCategories(TOpenClass& open);
