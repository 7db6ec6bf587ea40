#include "platform/rescue_places.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// A setting of the environment that names a folder by its full path, with a closing slash;
// empty otherwise, since a relative one would change with the current folder.
std::string FullFolder(const char* value) {
  if (value == nullptr || value[0] != '/') return {};
  std::string folder(value);
  if (folder.back() != '/') folder += '/';
  return folder;
}

// The umask may take more away than 0700 leaves; a folder made here gets 0700 whatever it is.
void MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) == 0) chmod(path.c_str(), 0700);
}

}  // namespace

std::string HomeFolder() {
  std::string home = FullFolder(std::getenv("HOME"));
  if (!home.empty()) return home;
  const passwd* entry = getpwuid(getuid());
  return FullFolder(entry != nullptr ? entry->pw_dir : nullptr);
}

std::string StateFolder() {
  std::string state = FullFolder(std::getenv("XDG_STATE_HOME"));
  if (state.empty()) {
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    state = home + ".local/state/";
  }
  return state + "tallyra/";
}

bool MakePrivateFolder(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    MakeFolder(path.substr(0, slash));
  }
  if (path.back() != '/') MakeFolder(path);
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
