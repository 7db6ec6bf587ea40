// The list of class files in the current directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TClassFileEntry {
  std::string ListName;  // the name without its ".TY", as the list shows it
  std::string FileName;  // the entry's real name, which is the file to open
};

// Whether a file name ends in ".TY", in any letter case: the mark of a class file.
bool HasClassExtension(std::string_view name);

// Every entry of the current directory whose name ends in ".TY" in any letter case, files and
// subdirectories, hidden ones too; sorted by list name in byte order, each under a list name of
// its own: the whole file name where the name without ".TY" is empty or another's too.
std::vector<TClassFileEntry> FindClassFiles();
