#pragma once
#include <atomic>
#include <optional>
#include <string>

#include "platform/core/Component.h"

// The start-up checks. The device facts below are recorded by the checks and read by every
// error report for the rest of the run; after an offline start they stay unset.
class FirebaseDeviceControl : public Component {
 public:
  static std::optional<std::string> deviceName1;
  static std::optional<std::string> deviceModel1;
  static int appv;
  // Set by the sign-in completion, which arrives on the cloud client's thread.
  static std::atomic<bool> authOk;
};
