// The folders of the user that take a class's rescued work when the class's own folder takes
// nothing: the program's state folder, then the home folder.
#pragma once

#include <string>

// $XDG_STATE_HOME/tallyra/, or ~/.local/state/tallyra/ when XDG_STATE_HOME is unset, empty or
// not a full path; empty when no home folder is known. It may not be there yet.
std::string StateFolder();

// The home folder, with its closing slash: $HOME, or the user's entry in the password file when
// HOME is unset or not a full path; empty when neither gives one.
std::string HomeFolder();

// Makes the folder `path` and every folder on the way to it that is missing, each for its user
// alone (mode 0700), as the state folder is made; folders that are there stay as they are.
// Whether the folder stands afterwards.
bool MakePrivateFolder(const std::string& path);
