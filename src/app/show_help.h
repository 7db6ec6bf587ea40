// F1: the help topic of whatever has the focus, in a help window above everything on screen.
#pragma once

#include <string>
#include <vector>

// Where the help file TALYRA.HLP is looked for, in this order: the data directory of the
// installed program, the build tree that compiled the file, and the current directory.
std::vector<std::string> HelpFilePlaces();

// Shows the topic of the application's current help context in a modal help window on the
// application and returns when the teacher closes it, or shows "Unable to open TALYRA.HLP" when
// no place holds the file. A request made while the help window is open does nothing.
void ShowHelp();
// The same with the places given, so a test decides which help file is found.
void ShowHelp(const std::vector<std::string>& places);
