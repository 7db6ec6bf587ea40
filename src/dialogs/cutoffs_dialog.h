// The "Letter Grade Cutoffs" dialog: the lowest percentage of each letter from A+ down to D-,
// where an empty field takes that letter out of use.
#pragma once

#include "data/open_class.h"

// Edits the open class's twelve cutoffs; on OK stores every one of them and marks the class
// changed: one change the teacher can take back. Does nothing while no class is open.
void EditCutoffs(TOpenClass& open);
