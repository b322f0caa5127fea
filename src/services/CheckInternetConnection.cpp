#include "services/CheckInternetConnection.h"

#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"

void CheckInternetConnection::Awake() { RegisterSingleton(checkInternetConnection); }

bool CheckInternetConnection::CheckIt() {
  try {
    return Services::Current().GetDeviceFacts().InternetReachable();
  } catch (...) {
    return false;
  }
}
