#include "data/io_check.h"

#include "platform/io_error_text.h"
#include "platform/io_result.h"

bool CheckIOError(TClassHost& host) {
  const int code = IOResult();
  if (code == 0) return false;
  host.SetSheetMessage("");
  host.ShowErrorBox(IOErrorText(code));
  return true;
}
