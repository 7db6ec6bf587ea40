#include "data/rescued_work.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>

#include "data/class_edit.h"
#include "data/emergency_save.h"
#include "data/quiet_host.h"
#include "platform/dos_path.h"
#include "platform/file_calls.h"
#include "platform/folder_walk.h"
#include "platform/io_result.h"

namespace {

// Whether `entry` is `name` or `name` followed by a dot and a number, as the rescue numbers
// taken names.
bool IsRescueName(std::string_view entry, std::string_view name) {
  if (!entry.starts_with(name)) return false;
  entry.remove_prefix(name.size());
  if (entry.empty()) return true;
  if (entry.size() < 2 || entry.front() != '.' || entry[1] == '0') return false;
  entry.remove_prefix(1);
  return entry.find_first_not_of("0123456789") == std::string_view::npos;
}

bool Newer(const TFileStamp& a, const TFileStamp& b) {
  return a.ModifiedSeconds != b.ModifiedSeconds ? a.ModifiedSeconds > b.ModifiedSeconds
                                                : a.ModifiedNanoseconds > b.ModifiedNanoseconds;
}

// The record the class file holds, read quietly; none when it holds no class.
std::optional<TClassRecord> RecordOf(const std::string& classPath) {
  TQuietHost quiet;
  TOpenClass file;
  file.ClassFileName = classPath;
  if (!LoadClass(quiet, file, TClassAccess::ReadOnly).Done()) return std::nullopt;
  return file.ClassRec;
}

}  // namespace

std::vector<TKnownClassFile> FindRescuedWork(const std::string& classPath) {
  const std::string path = ExpandPath(classPath);
  const std::optional<TFileStamp> classFile = StampAt(path);
  const std::string name = RescueName(path);
  std::vector<TKnownClassFile> found;
  for (const std::string& place : RescuePlaces(path)) {
    DIR* listing = opendir(place.c_str());
    if (listing == nullptr) continue;
    while (const dirent* entry = readdir(listing)) {
      if (!IsRescueName(entry->d_name, name)) continue;
      struct stat info;
      if (fstatat(dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
          !S_ISREG(info.st_mode)) {
        continue;
      }
      const TFileStamp stamp = StampOf(info);
      if (classFile && !Newer(stamp, *classFile)) continue;
      // The same file reached from two places, a folder and a link to it, counts once.
      const bool seen = std::any_of(found.begin(), found.end(), [&](const TKnownClassFile& f) {
        return f.Stamp.Device == stamp.Device && f.Stamp.Inode == stamp.Inode;
      });
      if (!seen) found.push_back({place + entry->d_name, stamp});
    }
    closedir(listing);
  }
  std::sort(found.begin(), found.end(), [](const TKnownClassFile& a, const TKnownClassFile& b) {
    return Newer(a.Stamp, b.Stamp);
  });
  return found;
}

TClassFileResult LoadRescuedWork(TClassHost& host, TOpenClass& open, const TKnownClassFile& rescued,
                                 const std::string& classPath) {
  const std::string path = ExpandPath(classPath);
  // Read before the load, which would take the class file's stamp and record for its own.
  const std::optional<TFileStamp> classFile = StampAt(path);
  const std::optional<TClassRecord> saved = RecordOf(path);
  open.ClassFileName = rescued.Path;
  const TClassFileResult loaded = LoadClass(host, open, TClassAccess::ReadOnly);
  if (!loaded.Done()) return loaded;
  open.ClassFileName = path;
  open.KnownFile.reset();
  if (classFile) open.KnownFile = TKnownClassFile{path, *classFile};
  open.SavedRecord = saved;
  open.ClassChanged = true;
  open.RescueFiles = {rescued};
  if (open.Recorder != nullptr) open.Recorder->ClassReplaced(open);
  host.UpdateCommands();
  return loaded;
}

bool RemoveRescuedWork(const TKnownClassFile& rescued) {
  const TFolderEntry entry = WalkToEntry(rescued.Path, TLinkRule::FollowAny);
  struct stat info;
  if (entry.Error() != 0 ||
      fstatat(entry.Folder(), entry.Name().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return true;
  }
  // The whole stamp, since a file put in place of a removed one may get its number.
  if (!S_ISREG(info.st_mode) || StampOf(info) != rescued.Stamp) return true;
  if (FileCalls().UnlinkAt(entry.Folder(), entry.Name().c_str()) == 0) return true;
  SetIOFailure(SystemFailure(IOCodeFromErrno(errno, true), errno, rescued.Path));
  return false;
}
