/*
 * Logs one "login" event when the component awakes, with failures going through CatchAll.
 */
#include "services/FirebasaAnalyticsManager.h"

#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "services/CatchAll.h"

void FirebasaAnalyticsManager::Awake() {
  CatchAll([] { Services::Current().GetAnalytics().LogEvent("login"); });
}
