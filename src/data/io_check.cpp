#include "data/io_check.h"

#include "platform/io_error_text.h"
#include "platform/io_result.h"

int CheckIOError(TClassHost& host) {
  const int code = IOResult();
  if (code == 0) return 0;
  host.SetSheetMessage("");
  host.ShowErrorBox(IOErrorText(code));
  return code;
}
