/*
 * Switches the device state that the game sees and reads back the calls it made to the device
 * services. Settings go straight into the engine's services, apart from low memory, which a shared
 * flag passes to the Android bridge. The engine and its services must outlive this object, which
 * holds references to both.
 */
#include "platform/headless/HeadlessDevice.h"

#include "platform/core/Engine.h"
#include "platform/core/Exceptions.h"
#include "platform/services/Advertising.h"
#include "platform/services/Analytics.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/ReviewService.h"
#include "platform/services/Services.h"
#include "platform/services/cloud/CloudDatabase.h"

HeadlessDevice::HeadlessDevice(Engine& engine_) : engine(engine_), services(engine_.GetServices()) {}

void HeadlessDevice::SetOnline(bool online) {
  // The answer is captured by value, so each call installs a fresh one.
  services.GetDeviceFacts().SetReachability([online] { return online; });
  services.GetCloud().SetOffline(!online);
}

// Writes through the shared flag, so it works before or after UseAndroid.
void HeadlessDevice::SetMemoryLow(bool low) { *memoryLow = low; }

void HeadlessDevice::UseAndroid() {
  engine.runningOnAndroid = true;
  auto recording = std::make_unique<RecordingAndroidBridge>();
  // Copies the shared pointer, not the bool: later changes show, and the flag lives as long as the
  // answerer.
  recording->SetAnswerer([low = memoryLow](const RecordingAndroidBridge::Record& call) -> AndroidValue {
    if (call.kind == RecordingAndroidBridge::CallKind::Call && call.className == kMemoryMonitor &&
        call.member == "isMemoryLow")
      return *low;
    return {};
  });
  // Taken before the move hands the bridge to the services; it is valid while they keep that
  // bridge.
  bridge = recording.get();
  services.SetAndroidBridge(std::move(recording));
}

RecordingAndroidBridge& HeadlessDevice::Bridge() {
  if (!bridge) throw InvalidOperationException("the device is not running as Android; call UseAndroid first");
  return *bridge;
}

std::vector<RecordingAndroidBridge::Record> HeadlessDevice::AndroidCalls() const {
  return bridge ? bridge->Calls() : std::vector<RecordingAndroidBridge::Record>{};
}

std::vector<std::string> HeadlessDevice::AnalyticsEvents() const { return services.GetAnalytics().Events(); }
const std::vector<std::string>& HeadlessDevice::ReviewCalls() const { return services.GetReviewService().Calls(); }
const std::vector<std::string>& HeadlessDevice::AdvertisingCalls() const { return services.GetAdvertising().Calls(); }
const std::vector<std::string>& HeadlessDevice::ConsentCalls() const { return services.GetConsentForm().Calls(); }
