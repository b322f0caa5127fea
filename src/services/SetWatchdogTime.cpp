/*
 * Drives the Android watchdog class through the bridge. Awake and resume start its timer, Update
 * sends the heartbeat, and pause and quit stop it. SystemMonitorManager also stops and restarts
 * the timer around its memory pause.
 */
#include "services/SetWatchdogTime.h"

#include "platform/core/Application.h"
#include "platform/services/Services.h"
#include "services/CatchAll.h"

namespace {
constexpr int kHeartbeatFrames = 6;

AndroidBridge& Bridge() { return Services::Current().GetAndroidBridge(); }
}  // namespace

void SetWatchdogTime::Awake() {
  RegisterSingleton(setWatchdogTime);
  CatchAll([this] {
    i = 0;
    StartTimer();
  });
}

// Counts on whatever the time scale, so the heartbeat goes on under the memory pause.
void SetWatchdogTime::Update() {
  CatchAll([this] {
    i++;
    // Five frames only count; the sixth resets i and sends the heartbeat, about every 0.1 seconds
    // at 60 frames per second.
    if (i == kHeartbeatFrames) {
      i = 0;
      SetItsOk();
    }
  });
}

void SetWatchdogTime::OnApplicationPause(bool paused) {
  CatchAll([this, paused] {
    if (paused)
      StopTimer();
    else
      StartTimer();
  });
}

void SetWatchdogTime::OnApplicationQuit() {
  CatchAll([this] { StopTimer(); });
}

void SetWatchdogTime::StartTimer() {
  CatchAll([this] {
    // Tested before the bridge is touched, so other platforms make no Android calls.
    if (!Application::RunsOnAndroid()) return;
    playerClass = Bridge().PlayerClass();
    activity = Bridge().RunningActivity(playerClass);
    alert = Bridge().NewObject(kWachDog, {});
    Bridge().CallStatic(alert, "startTimer", {activity});
  });
}

void SetWatchdogTime::SetItsOk() {
  CatchAll([this] {
    if (!Application::RunsOnAndroid()) return;
    // The static call goes through an object, so a new one is made first and replaces the previous
    // alert.
    alert = Bridge().NewObject(kWachDog, {});
    Bridge().CallStatic(alert, "setItsOk", {});
  });
}

void SetWatchdogTime::StopTimer() {
  CatchAll([this] {
    if (!Application::RunsOnAndroid()) return;
    alert = Bridge().NewObject(kWachDog, {});
    Bridge().CallStatic(alert, "stopTimer", {});
  });
}
