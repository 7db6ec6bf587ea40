#include "data/emergency_save.h"

#include <vector>

#include "platform/dos_path.h"
#include "platform/io_result.h"
#include "platform/record_file.h"

namespace {

// How many numbered names are tried in one folder before it counts as full of them.
constexpr int MaxNumbered = 100;

// The name of the work file `number` beside the class file `classFile`.
std::string WorkFileName(const std::string& folder, const std::string& classFile, int number) {
  std::string name = folder + classFile + ".save";
  if (number > 0) name += "." + std::to_string(number);
  return name;
}

// The first free name in the folder gets the record; 0 or the code that stopped it.
int SaveInFolder(const TClassRecord& record, const std::string& folder,
                 const std::string& classFile, std::string& path) {
  int code = 0;
  for (int number = 0; number <= MaxNumbered; ++number) {
    path = WorkFileName(folder, classFile, number);
    TRecordFile file(ClassRecordSize);
    file.Assign(path);
    file.CreateNew();
    file.Write(&record);
    file.Close();
    code = IOResult();
    if (code != ioFileExists) return code;
  }
  return code;
}

}  // namespace

std::optional<TEmergencySave> SaveUnsavedWork(const TOpenClass& open) {
  if (!open.ClassOpen || !open.ClassChanged) return std::nullopt;
  // Whatever step was left unchecked when the program was cut short must not stop this one.
  IOResult();
  const TPathParts here = SplitPath(ExpandPath("UNTITLED.TY"));
  const TPathParts classFile =
      open.ClassFileName.empty() ? here : SplitPath(ExpandPath(open.ClassFileName));
  std::vector<std::string> folders = {classFile.Dir};
  if (here.Dir != classFile.Dir) folders.push_back(here.Dir);
  TEmergencySave saved;
  for (const std::string& folder : folders) {
    std::string path;
    saved.Code = SaveInFolder(open.ClassRec, folder, classFile.Name + classFile.Ext, path);
    if (saved.Code == 0) {
      saved.Path = path;
      return saved;
    }
  }
  return saved;
}
