#include "platform/class_file_search.h"

#include <dirent.h>

#include <algorithm>

#include "text/ascii_case.h"

namespace {

// Whether the entry at `i` of the sorted list lists as nothing or as its neighbour does.
bool ListsAmbiguously(const std::vector<TClassFileEntry>& entries, std::size_t i) {
  const std::string& name = entries[i].ListName;
  return name.empty() || (i > 0 && entries[i - 1].ListName == name) ||
         (i + 1 < entries.size() && entries[i + 1].ListName == name);
}

}  // namespace

bool HasClassExtension(std::string_view name) {
  return UpperAscii(name).ends_with(".TY");
}

std::vector<TClassFileEntry> FindClassFiles() {
  std::vector<TClassFileEntry> entries;
  DIR* dir = opendir(".");
  if (dir == nullptr) return entries;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!HasClassExtension(name)) continue;
    entries.push_back({std::string(name.substr(0, name.size() - 3)), std::string(name)});
  }
  closedir(dir);

  // Every class must be reachable: an entry that would list as nothing or as another does (one
  // ".TY" in another letter case) lists as its whole file name. File names differ, so each round
  // settles at least one entry for good.
  for (;;) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
      return a.ListName != b.ListName ? a.ListName < b.ListName : a.FileName < b.FileName;
    });
    std::vector<std::size_t> ambiguous;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (ListsAmbiguously(entries, i) && entries[i].ListName != entries[i].FileName) {
        ambiguous.push_back(i);
      }
    }
    if (ambiguous.empty()) return entries;
    for (const std::size_t i : ambiguous) entries[i].ListName = entries[i].FileName;
  }
}
