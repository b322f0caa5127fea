#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/AndroidBridge.h"

// Pauses the table while Android reports low memory and lets it go on once memory is free.
// Off Android, and when the monitor could not be set up, it does nothing.
class SystemMonitorManager : public Component {
 public:
  static inline Ref<SystemMonitorManager> systemMonitorManager;

  void Awake() override;
  void Update() override;

  // One look at the memory state.
  void CheckIt();

  static constexpr const char* kSystemMonitor = "com.systemmonitor.mylibrary.SystemMonitor";

 private:
  AndroidObject playerClass;
  AndroidObject activity;
  AndroidObject systemMonitor;

 public:
  bool pnl = false;
};
