#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/AndroidBridge.h"

// Keeps the Android watchdog alive: started with the table and at every resume, a heartbeat
// every sixth frame, stopped at every pause and at quit. Off Android it does nothing.
class SetWatchdogTime : public Component {
 public:
  static inline Ref<SetWatchdogTime> setWatchdogTime;

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void StartTimer();
  void StopTimer();

  static constexpr const char* kWachDog = "com.watchdogservice.plugin.WachDog";

 private:
  AndroidObject playerClass;
  AndroidObject activity;
  AndroidObject alert;

 public:
  int i = 0;

 private:
  void SetItsOk();
};
