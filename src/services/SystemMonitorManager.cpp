/*
 * Polls Android's memory state every frame and acts only when it changes. The flag pnl remembers
 * whether the pause is on, so the panel and the watchdog timer are switched once per change and
 * not once per frame.
 */
#include "services/SystemMonitorManager.h"

#include <variant>

#include "menus/PanelControl.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "services/CatchAll.h"
#include "services/SetWatchdogTime.h"

namespace {
AndroidBridge& Bridge() { return Services::Current().GetAndroidBridge(); }
}  // namespace

void SystemMonitorManager::Awake() {
  RegisterSingleton(systemMonitorManager);
  pnl = false;
  if (!Application::RunsOnAndroid()) return;
  // Not caught: a monitor that cannot be made is left unset, and the checks then return.
  playerClass = Bridge().PlayerClass();
  activity = Bridge().RunningActivity(playerClass);
  systemMonitor = Bridge().NewObject(kSystemMonitor, {activity});
}

void SystemMonitorManager::Update() { CheckIt(); }

void SystemMonitorManager::CheckIt() {
  CatchAll([this] {
    // An object still equal to the default one means Awake did not get as far as making the
    // monitor.
    if (!Application::RunsOnAndroid() || systemMonitor == AndroidObject{}) return;
    const bool low = std::get<bool>(Bridge().Call(systemMonitor, "isMemoryLow", {}));
    if (low && !pnl) {
      pnl = true;
      SetWatchdogTime::setWatchdogTime->StopTimer();
      PanelControl::panelControl->OpenPausePnl();
    } else if (!low && pnl) {
      // Undoes the pause: normal time scale first, then the watchdog timer, then the panel.
      pnl = false;
      Time::SetTimeScale(1.0f);
      SetWatchdogTime::setWatchdogTime->StartTimer();
      PanelControl::panelControl->ClosePausePnl();
    }
  });
}
