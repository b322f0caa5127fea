/*
 * Exercises a simulated device from both ends: a test flips a switch (network, memory, platform)
 * or calls a game-facing service, then checks that the other end sees it. Services are reached
 * through the app's engine, and the recorded calls are read back from the device or the app. Work
 * that finishes later is waited for, and the app is stepped before queued results are read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/services/Advertising.h"
#include "platform/services/Analytics.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/ReviewService.h"
#include "platform/services/Services.h"
#include "platform/services/cloud/CloudDatabase.h"

namespace {

using namespace std::chrono_literals;
using Kind = RecordingAndroidBridge::CallKind;

class HeadlessDeviceTest : public ::testing::Test {
 protected:
  Services& services() { return app.engine().GetServices(); }
  // `app` must be declared before `device`: members are initialised in declaration order, and the
  // reference binds to what app.Device() returns.
  HeadlessApp app{HeadlessOptions{}};
  HeadlessDevice& device = app.Device();
};

TEST_F(HeadlessDeviceTest, OfflineTakesReachabilityAndTheCloudTogether) {
  device.SetOnline(false);
  EXPECT_FALSE(services().GetDeviceFacts().InternetReachable());
  std::promise<bool> signIn;
  services().GetCloud().SignInAnonymously([&](bool ok) { signIn.set_value(ok); });
  // Sign-in is awaited without stepping the app, so its callback must arrive without a frame. The
  // timed wait comes before get(), which would block for good if the callback never ran.
  auto result = signIn.get_future();
  ASSERT_EQ(result.wait_for(5s), std::future_status::ready);
  EXPECT_FALSE(result.get());
  // Empty means the callback never ran, which fails the comparison with true just as a reported
  // false does.
  std::optional<bool> readFailed;
  services().GetCloud().Reference("checkVersion").GetValueOnce([&](DataSnapshot s) { readFailed = s.ReadFailed(); });
  ASSERT_TRUE(services().GetCloud().Drain(5s));
  app.Step();
  EXPECT_EQ(readFailed, true);

  device.SetOnline(true);
  EXPECT_TRUE(services().GetDeviceFacts().InternetReachable());
  // readFailed still holds true from the offline read, so the check below passes only if the
  // callback runs again and reports false.
  services().GetCloud().Reference("checkVersion").GetValueOnce([&](DataSnapshot s) { readFailed = s.ReadFailed(); });
  ASSERT_TRUE(services().GetCloud().Drain(5s));
  app.Step();
  EXPECT_EQ(readFailed, false);
}

// The calls the watchdog and the memory monitor make, through the platform's bridge.
TEST_F(HeadlessDeviceTest, AndroidAnswersTheMemoryMonitorAndRecordsTheWatchdog) {
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_TRUE(device.AndroidCalls().empty());
  device.UseAndroid();
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);

  AndroidBridge& bridge = services().GetAndroidBridge();
  AndroidObject player = bridge.PlayerClass();
  AndroidObject activity = bridge.RunningActivity(player);
  EXPECT_EQ(activity.className, "android.app.Activity");
  AndroidObject dog = bridge.NewObject(HeadlessDevice::kWatchdog, {});
  bridge.CallStatic(dog, "startTimer", {activity});
  AndroidObject monitor = bridge.NewObject(HeadlessDevice::kMemoryMonitor, {activity});
  // The same monitor object is asked each time, so the answer must follow the switch at the moment
  // of the call, not its value when the monitor was built.
  EXPECT_EQ(std::get<bool>(bridge.Call(monitor, "isMemoryLow", {})), false);
  device.SetMemoryLow(true);
  EXPECT_EQ(std::get<bool>(bridge.Call(monitor, "isMemoryLow", {})), true);
  device.SetMemoryLow(false);
  EXPECT_EQ(std::get<bool>(bridge.Call(monitor, "isMemoryLow", {})), false);

  auto calls = device.AndroidCalls();
  // One record per bridge call: class lookup 0, activity 1, watchdog 2, startTimer 3, monitor 4
  // and isMemoryLow 5 to 7, giving 8. ASSERT stops on a mismatch because the indexing below relies
  // on these positions.
  ASSERT_EQ(calls.size(), 8u);
  EXPECT_EQ(calls[0].kind, Kind::FindClass);
  EXPECT_EQ(calls[0].className, AndroidBridge::kPlayerClass);
  EXPECT_EQ(calls[1].kind, Kind::RunningActivity);
  EXPECT_EQ(calls[1].target, player);
  EXPECT_EQ(calls[3].member, "startTimer");
  EXPECT_EQ(std::get<AndroidObject>(calls[3].args.at(0)), activity);
  EXPECT_EQ(calls[4].target, monitor);
  EXPECT_EQ(device.Bridge().Count(Kind::Call, HeadlessDevice::kMemoryMonitor, "isMemoryLow"), 3);
}

// Uses no fixture because the options have to be filled in before the app is constructed. The
// switches are thrown on the app here, not on the device.
TEST(HeadlessAppDevice, TheAndroidOptionAndTheSwitchesReachTheServices) {
  HeadlessOptions options;
  options.android = true;
  options.editorMode = false;
  HeadlessApp app(options);
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_TRUE(Application::RunsOnAndroid());
  AndroidBridge& bridge = app.engine().GetServices().GetAndroidBridge();
  AndroidObject activity = bridge.RunningActivity(bridge.PlayerClass());
  AndroidObject monitor = bridge.NewObject(HeadlessDevice::kMemoryMonitor, {activity});
  app.SetMemoryLow(true);
  EXPECT_TRUE(std::get<bool>(bridge.Call(monitor, "isMemoryLow", {})));
  app.SetMemoryLow(false);
  EXPECT_FALSE(std::get<bool>(bridge.Call(monitor, "isMemoryLow", {})));
  app.SetOnline(false);
  EXPECT_FALSE(app.engine().GetServices().GetDeviceFacts().InternetReachable());
  EXPECT_FALSE(app.AndroidCalls().empty());
}

TEST_F(HeadlessDeviceTest, ScriptedAnswersAndInstanceFieldsReachTheGame) {
  device.UseAndroid();
  // The answer is tied to a class name and a member, not to an object: it is scripted before
  // `info` exists and still serves it.
  device.Bridge().Script("android.content.pm.ApplicationInfo", "packageName", std::string("com.tarvenplay.quenzo"));
  AndroidBridge& bridge = services().GetAndroidBridge();
  AndroidObject info = bridge.NewObject("android.content.pm.ApplicationInfo", {});
  EXPECT_EQ(std::get<std::string>(bridge.GetField(info, "packageName")), "com.tarvenplay.quenzo");
  EXPECT_EQ(device.AndroidCalls().back().kind, Kind::GetField);
  EXPECT_EQ(device.AndroidCalls().back().target, info);
}

TEST_F(HeadlessDeviceTest, ServiceCallsAreReadBackInOrder) {
  services().GetAnalytics().LogEvent("login");
  services().GetAdvertising().SetEventsOnMainThread(true);
  services().GetAdvertising().Initialize(nullptr);
  services().GetAdvertising().Request(AdKind::Rewarded);
  services().GetConsentForm().RequestConsentInfoUpdate(false, nullptr);
  services().GetReviewService().RequestReviewFlow(nullptr);
  app.Step();
  EXPECT_EQ(device.AnalyticsEvents(), (std::vector<std::string>{"login"}));
  // Each service has its own list, so order is checked among the advertising calls but not across
  // services. Arguments are part of the recorded text.
  EXPECT_EQ(device.AdvertisingCalls(),
            (std::vector<std::string>{"SetEventsOnMainThread(true)", "Initialize", "Request(Rewarded)"}));
  EXPECT_EQ(device.ConsentCalls(), (std::vector<std::string>{"RequestConsentInfoUpdate(underAge=false)"}));
  EXPECT_EQ(device.ReviewCalls(), (std::vector<std::string>{"RequestReviewFlow"}));
  EXPECT_TRUE(app.Errors().empty()) << "absent completions are fine";
}

}  // namespace
