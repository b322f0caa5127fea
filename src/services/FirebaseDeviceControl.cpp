#include "services/FirebaseDeviceControl.h"

std::optional<std::string> FirebaseDeviceControl::deviceName1;
std::optional<std::string> FirebaseDeviceControl::deviceModel1;
int FirebaseDeviceControl::appv = 0;
std::atomic<bool> FirebaseDeviceControl::authOk = false;
