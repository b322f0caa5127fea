#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/RecordingAndroidBridge.h"

class Engine;
class Services;

// The device as tests set it: online or not, memory low or not, Android or this platform,
// and what the game asked of the device services. Works on the engine's services as
// installed when it is made.
class HeadlessDevice {
 public:
  explicit HeadlessDevice(Engine& engine);

  // Reachability and the cloud store together: offline, sign-in fails and reads fail.
  void SetOnline(bool online);
  // What the memory monitor answers from now on.
  void SetMemoryLow(bool low);
  // Runs the game as on Android, with a recording bridge: the memory monitor's isMemoryLow
  // answers from SetMemoryLow, every other call is recorded and answers from the bridge's script.
  void UseAndroid();

  // The bridge, for scripting further answers; UseAndroid first.
  RecordingAndroidBridge& Bridge();
  // Empty until UseAndroid.
  std::vector<RecordingAndroidBridge::Record> AndroidCalls() const;
  std::vector<std::string> AnalyticsEvents() const;
  const std::vector<std::string>& ReviewCalls() const;
  const std::vector<std::string>& AdvertisingCalls() const;
  const std::vector<std::string>& ConsentCalls() const;

  static constexpr const char* kMemoryMonitor = "com.systemmonitor.mylibrary.SystemMonitor";
  static constexpr const char* kWatchdog = "com.watchdogservice.plugin.WachDog";

 private:
  Engine& engine;
  Services& services;
  // Shared with the bridge's answerer, which the services may keep past this object.
  std::shared_ptr<bool> memoryLow = std::make_shared<bool>(false);
  RecordingAndroidBridge* bridge = nullptr;
};
