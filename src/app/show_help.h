// F1: the help topic of whatever has the focus, in a help window above everything on screen.
#pragma once

#include <string>
#include <vector>

// Where the help file TALYRA.HLP is looked for, in this order: the data directory of the
// installed program, the build tree that compiled the file, and the current directory.
std::vector<std::string> HelpFilePlaces();

// Shows the topic of the application's current help context in a modal help window on the
// application, from the first of the places that holds the help file, and returns when the
// teacher closes it; shows "Unable to open TALYRA.HLP" when no place holds the file.
void ShowHelpWindow(const std::vector<std::string>& places);
