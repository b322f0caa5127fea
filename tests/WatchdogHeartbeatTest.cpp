/*
 * Drives a headless app frame by frame and reads back the bridge calls it recorded, to pin down
 * when the watchdog plugin is started, fed and stopped. WatchdogCalls narrows the record to the
 * plugin's static calls, and Heartbeats counts the setItsOk ones among them. Pausing, resuming and
 * quitting must add calls of their own without disturbing the frame count.
 */
#include <variant>

#include "StartupFixture.h"
#include "services/SetWatchdogTime.h"

namespace {

using Kind = RecordingAndroidBridge::CallKind;
constexpr const char* kWachDog = "com.watchdogservice.plugin.WachDog";

class WatchdogHeartbeat : public StartupFixture {
 protected:
  WatchdogHeartbeat() : android(Options(true)) {}
  // A caught exception is kept only as text, so a test whose call counts look right could still
  // hide one. The app is a member and is therefore still alive here, after the base teardown.
  void TearDown() override {
    StartupFixture::TearDown();
    EXPECT_EQ(android.engine().failure, "") << "a failure the catch-all reported on the device";
  }

  // The watchdog's static calls in order.
  std::vector<std::string> WatchdogCalls() {
    std::vector<std::string> out;
    for (const auto& r : android.AndroidCalls())
      if (r.kind == Kind::CallStatic && r.className == kWachDog) out.push_back(r.member);
    return out;
  }
  int Heartbeats() {
    int n = 0;
    for (const auto& m : WatchdogCalls()) n += m == "setItsOk";
    return n;
  }

  HeadlessApp android;
};

// The filter also keeps lookups of the player class and the request for the running activity, so
// the first four records show the whole chain in order. The size assertion has to precede the
// indexing, and the type assertion std::get, which throws on any other alternative.
TEST_F(WatchdogHeartbeat, StartsWithTheActivityFromItsOwnPluginObject) {
  android.LoadScene(2);
  android.Step();
  std::vector<RecordingAndroidBridge::Record> calls;
  for (const auto& r : android.AndroidCalls())
    if (r.className == kWachDog || r.className == AndroidBridge::kPlayerClass || r.kind == Kind::RunningActivity)
      calls.push_back(r);
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, Kind::FindClass);
  EXPECT_EQ(calls[0].className, AndroidBridge::kPlayerClass);
  EXPECT_EQ(calls[1].kind, Kind::RunningActivity);
  EXPECT_EQ(calls[1].target.className, AndroidBridge::kPlayerClass) << "asked of the player class";
  EXPECT_EQ(calls[2].kind, Kind::NewObject);
  EXPECT_EQ(calls[2].className, kWachDog);
  EXPECT_TRUE(calls[2].args.empty());
  EXPECT_EQ(calls[3].kind, Kind::CallStatic);
  EXPECT_EQ(calls[3].member, "startTimer");
  EXPECT_EQ(calls[3].target, calls[2].target) << "called on the object just made";
  ASSERT_EQ(calls[3].args.size(), 1u);
  ASSERT_TRUE(std::holds_alternative<AndroidObject>(calls[3].args[0]));
  EXPECT_EQ(std::get<AndroidObject>(calls[3].args[0]).className, "android.app.Activity");
}

// Beats fall on frames 6, 12 and 18. The pause and resume between frames 11 and 12 add one
// stopTimer and one startTimer, which makes six calls before quitting and so six plugin objects.
TEST_F(WatchdogHeartbeat, EverySixthFrameWhateverPausesComeBetween) {
  android.LoadScene(2);
  android.StepFrames(5);
  EXPECT_EQ(Heartbeats(), 0) << "frames 1 to 5";
  android.Step();
  EXPECT_EQ(Heartbeats(), 1) << "frame 6";
  android.StepFrames(5);
  EXPECT_EQ(Heartbeats(), 1) << "frames 7 to 11";
  android.Pause();
  android.Resume();
  android.Step();
  EXPECT_EQ(Heartbeats(), 2) << "frame 12: the pause kept the count";
  Time::SetTimeScale(0.0f);
  android.StepFrames(6);
  EXPECT_EQ(Heartbeats(), 3) << "frame 18, on frozen time";
  const std::vector<std::string> expected = {"startTimer", "setItsOk", "stopTimer",
                                             "startTimer", "setItsOk", "setItsOk"};
  EXPECT_EQ(WatchdogCalls(), expected);
  int made = android.Device().Bridge().Count(Kind::NewObject, kWachDog);
  EXPECT_EQ(made, 6) << "a plugin object for every call";
  android.Quit();
  EXPECT_EQ(WatchdogCalls().back(), "stopTimer");
}

// Thirteen frames reach past two beats, at 6 and 12, so a heartbeat that ignored the platform
// would show up.
TEST_F(WatchdogHeartbeat, NothingIsCalledOffAndroid) {
  // The bridge here throws on every call, so any call would be a caught failure.
  HeadlessApp plain(Options());
  plain.LoadScene(2);
  plain.StepFrames(13);
  plain.Pause();
  plain.Resume();
  SetWatchdogTime::setWatchdogTime->StartTimer();
  SetWatchdogTime::setWatchdogTime->StopTimer();
  plain.Quit();
  EXPECT_TRUE(plain.AndroidCalls().empty());
  EXPECT_TRUE(plain.Errors().empty());
}

}  // namespace
