// The dialog that names a class's file the first time it is saved.
#pragma once

#include "data/class_host.h"

// Asks for a DOS base name of up to eight characters and puts it into ClassFileName; Esc and the
// close box leave the name as it was. The save makes NAME.TY of it.
void AskFileName(TClassHost& host);
