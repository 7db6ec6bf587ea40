#include "platform/class_file_search.h"

#include <dirent.h>

#include <algorithm>

bool HasClassExtension(std::string_view name) {
  if (name.size() < 3) return false;
  const std::string_view ext = name.substr(name.size() - 3);
  return ext[0] == '.' && (ext[1] == 'T' || ext[1] == 't') && (ext[2] == 'Y' || ext[2] == 'y');
}

std::vector<TClassFileEntry> FindClassFiles() {
  std::vector<TClassFileEntry> entries;
  DIR* dir = opendir(".");
  if (dir == nullptr) return entries;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!HasClassExtension(name)) continue;
    entries.push_back({std::string(name.substr(0, name.find('.'))), std::string(name)});
  }
  closedir(dir);

  // Directory order is arbitrary; of names that list alike the byte-wise first one stays, so
  // the same directory always gives the same list.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.ListName != b.ListName ? a.ListName < b.ListName : a.FileName < b.FileName;
  });
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const auto& a, const auto& b) { return a.ListName == b.ListName; }),
                entries.end());
  return entries;
}
