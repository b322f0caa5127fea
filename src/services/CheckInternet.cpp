#include "services/CheckInternet.h"

#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"

bool CheckInternet::CheckIt() {
  // A failing query must not stop anyone: it only means no connection.
  try {
    return Services::Current().GetDeviceFacts().InternetReachable();
  } catch (...) {
    return false;
  }
}
