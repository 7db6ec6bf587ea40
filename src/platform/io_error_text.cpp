#include "platform/io_error_text.h"

#include <cstring>

#include "platform/dos_path.h"

namespace {

constexpr std::string_view Cut = "...";

std::string SystemWords(int err) {
  return std::strerror(err);
}

// The current folder's files go by their names alone, as the Open Class list shows them.
std::string ShownPath(const std::string& path) {
  const std::string here = SplitPath(ExpandPath("UNTITLED.TY")).Dir;
  if (!here.empty() && path.starts_with(here) && path.find('/', here.size()) == std::string::npos &&
      path.size() > here.size()) {
    return path.substr(here.size());
  }
  return path;
}

// `before` + path + `after` in `width`: the path loses its front first, since its last names
// tell most, then the end goes.
std::string Fitted(const std::string& before, const std::string& path, const std::string& after,
                   std::size_t width) {
  std::string line = before + path + after;
  if (line.size() <= width) return line;
  const std::size_t others = before.size() + after.size() + Cut.size();
  if (others < width && path.size() > Cut.size()) {
    const std::size_t keep = width - others;
    if (keep >= 8) return before + std::string(Cut) + path.substr(path.size() - keep) + after;
  }
  return line.substr(0, width);
}

}  // namespace

std::string IOErrorText(int code) {
  switch (code) {
    case 19:
      return "Error 19 - Disk is write-protected";
    case 21:
      return "Error 21 - Disk is not ready";
    case 28:
      return "Error 28 - Printer is off-line";
    case 29:
      return "Error 29 - Printer is off-line";
    case 100:
      return "Error 100 - Disk read error";
    default:
      return "MS/DOS Error " + std::to_string(code);
  }
}

std::string IOFailureLine(const TIOFailure& failure, std::size_t width) {
  const std::string path = ShownPath(failure.Path);
  if (failure.Errno != 0) {
    const std::string reason = SystemWords(failure.Errno);
    if (path.empty()) return Fitted(reason, "", "", width);
    return Fitted(reason + ": ", path, "", width);
  }
  std::string reason = failure.Finding.empty() ? IOErrorText(failure.Code) : failure.Finding;
  if (!failure.Said.empty()) {
    reason += ": " + failure.Said;
  } else if (!failure.Detail.empty()) {
    reason += " (" + failure.Detail + ")";
  }
  if (path.empty()) return Fitted("", "", reason, width);
  return Fitted("", path, ": " + reason, width);
}

std::string IOFailureToolLine(const TIOFailure& failure, std::string_view given) {
  std::string subject(given);
  if (!failure.Path.empty() &&
      (given.empty() || (failure.Path != given && ExpandPath(given) != failure.Path))) {
    subject = failure.Path;
  }
  std::string reason;
  if (failure.Errno != 0) {
    reason = SystemWords(failure.Errno);
  } else if (!failure.Finding.empty()) {
    reason = failure.Finding;
    const std::string& detail = failure.FullDetail.empty() ? failure.Detail : failure.FullDetail;
    if (!detail.empty()) reason += ": " + detail;
  } else {
    // A failure without words of its own has only its code to tell.
    return (subject.empty() ? "" : subject + ": ") + IOErrorText(failure.Code);
  }
  if (!failure.Said.empty()) reason += ": " + failure.Said;
  const std::string code = "(MS/DOS Error " + std::to_string(failure.Code) + ")";
  return (subject.empty() ? "" : subject + ": ") + reason + " " + code;
}
