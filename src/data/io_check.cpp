/*
 * Takes the pending failure into a local before calling the host, so box and report describe the
 * same one.
 */
#include "data/io_check.h"

#include "platform/io_error_text.h"
#include "platform/io_result.h"

int CheckIOError(TClassHost& host) {
  const TIOFailure failure = TakeIOFailure();
  if (failure.Code == 0) return 0;
  host.SetSheetMessage("");
  host.ShowErrorBox(IOErrorText(failure.Code));
  host.TellIOFailure(failure);
  return failure.Code;
}
