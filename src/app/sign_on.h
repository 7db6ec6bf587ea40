// The box that greets the teacher at start-up: the program's name, its version and what it is
// for, with an OK button.
#pragma once

// Shows the box modally on the desktop; Enter, the button and Esc close it, and F1 on it shows
// the help for getting started.
void ShowSignOn();
