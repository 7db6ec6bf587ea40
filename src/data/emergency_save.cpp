#include "data/emergency_save.h"

#include "platform/dos_path.h"
#include "platform/record_file.h"
#include "platform/rescue_places.h"

namespace {

// How many numbered names are tried in one folder before it counts as full of them.
constexpr int MaxNumbered = 100;

// The name of the work file `number` in the folder.
std::string WorkFileName(const std::string& folder, const std::string& name, int number) {
  std::string path = folder + name;
  if (number > 0) path += "." + std::to_string(number);
  return path;
}

// The first free name in the folder gets the record; the failure that stopped it, or none.
TIOFailure SaveInFolder(const TClassRecord& record, const std::string& folder,
                        const std::string& name, TEmergencySave& saved) {
  TIOFailure failure;
  for (int number = 0; number <= MaxNumbered; ++number) {
    const std::string path = WorkFileName(folder, name, number);
    TRecordFile file(ClassRecordSize);
    file.Assign(path);
    file.CreateNew();
    file.Write(&record);
    file.Close();
    failure = TakeIOFailure();
    if (failure.Code == 0) {
      saved.Path = path;
      saved.Stamp = file.Stamp();
    }
    if (failure.Code != ioFileExists) return failure;
  }
  return failure;
}

}  // namespace

std::vector<std::string> RescuePlaces(const std::string& classPath) {
  const std::string here = SplitPath(ExpandPath("UNTITLED.TY")).Dir;
  std::vector<std::string> places;
  for (const std::string& place : {classPath.empty() ? here : SplitPath(ExpandPath(classPath)).Dir,
                                   here, StateFolder(), HomeFolder()}) {
    bool known = place.empty();
    for (const std::string& earlier : places) known = known || earlier == place;
    if (!known) places.push_back(place);
  }
  return places;
}

std::string RescueName(const std::string& classPath) {
  const TPathParts file = SplitPath(ExpandPath(classPath.empty() ? "UNTITLED.TY" : classPath));
  return file.Name + file.Ext + ".save";
}

std::optional<TEmergencySave> SaveUnsavedWork(const TOpenClass& open) {
  if (!open.ClassOpen || !open.ClassChanged) return std::nullopt;
  // Whatever step was left unchecked when the program was cut short must not stop this one.
  IOResult();
  const std::string name = RescueName(open.ClassFileName);
  const std::string state = StateFolder();
  TEmergencySave saved;
  for (const std::string& folder : RescuePlaces(open.ClassFileName)) {
    if (folder == state) MakePrivateFolder(folder);
    saved.Failure = SaveInFolder(open.ClassRec, folder, name, saved);
    saved.Code = saved.Failure.Code;
    if (saved.Code == 0) return saved;
  }
  return saved;
}
