/*
 * Drives the low-memory pause on a simulated Android device and reads the outcome from the
 * monitor's pnl flag, the pause panel's scale, the time scale and the recorded plugin calls. A
 * shortage stops the watchdog timer at once, scales the panel in and only then freezes time; free
 * memory restarts the timer and time in one frame and lets the panel close afterwards. Tests load
 * scene 2 themselves, so that device answers can be arranged first.
 */
#include "StartupFixture.h"
#include "menus/PanelControl.h"
#include "platform/core/Exceptions.h"
#include "services/SystemMonitorManager.h"

#include <memory>

namespace {

using Kind = RecordingAndroidBridge::CallKind;
constexpr const char* kWachDog = "com.watchdogservice.plugin.WachDog";
constexpr const char* kMonitor = "com.systemmonitor.mylibrary.SystemMonitor";

class MemoryPause : public StartupFixture {
 protected:
  MemoryPause() : android(Options(true)) {}
  // Also runs after the test that expects a failed set-up: that error may show in Errors(), but
  // engine().failure must still be empty.
  void TearDown() override {
    StartupFixture::TearDown();
    EXPECT_EQ(android.engine().failure, "") << "a failure the catch-all reported on the device";
  }

  // Counts from the start of the app, so a test that needs only later calls has to save the count
  // first.
  int Count(const std::string& member) { return android.Device().Bridge().Count(Kind::CallStatic, kWachDog, member); }
  static PanelControl& pc() { return *PanelControl::panelControl; }
  static float PauseScale() { return pc().pausePnl->transform.localScale.x; }
  static SystemMonitorManager& monitor() { return *SystemMonitorManager::systemMonitorManager; }

  HeadlessApp android;
};

TEST_F(MemoryPause, LowMemoryPausesOnceAndFreeMemoryResumesInTheSameFrame) {
  android.LoadScene(2);
  android.Step();
  ASSERT_EQ(android.Device().Bridge().Count(Kind::NewObject, kMonitor), 1);
  android.SetMemoryLow(true);
  android.Step();
  EXPECT_TRUE(monitor().pnl);
  EXPECT_TRUE(pc().openPnl);
  EXPECT_EQ(Count("stopTimer"), 1);
  // Time still runs 0.25 s after the shortage was noticed and stands still at 0.35 s, so the
  // freeze has to fall between the two.
  android.RunFor(0.25f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "not before the panel is up";
  android.RunFor(0.1f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(PauseScale(), 1.0f);
  android.StepFrames(60);
  EXPECT_EQ(Count("stopTimer"), 1) << "many low frames stop the watchdog once";
  EXPECT_GE(Count("setItsOk"), 10) << "heartbeats go on during the pause";

  monitor().CheckIt();  // the pause panel's try-again while memory is still low
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(monitor().pnl);

  android.SetMemoryLow(false);
  android.Step();
  EXPECT_FALSE(monitor().pnl);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // One start belongs to the time before the shortage, the second to the resume.
  EXPECT_EQ(Count("startTimer"), 2);
  android.RunFor(0.15f);
  EXPECT_FLOAT_EQ(PauseScale(), 0.0f);
}

TEST_F(MemoryPause, ABackgroundTripWhilePausedKeepsThePause) {
  android.LoadScene(2);
  android.SetMemoryLow(true);
  android.RunFor(0.5f);
  const int starts = Count("startTimer");
  android.Pause();
  android.Resume();
  EXPECT_EQ(Count("startTimer"), starts + 1);
  android.StepFrames(5);
  // Coming back from the background starts the watchdog timer again, but must not set the time
  // scale back to 1.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(monitor().pnl);
}

// Memory back while the panel is still scaling in: the game goes on, the panel is closed, and
// the next shortage pauses again.
TEST_F(MemoryPause, MemoryBackDuringTheScaleInLeavesTheGameRunning) {
  android.LoadScene(2);
  android.Step();
  android.SetMemoryLow(true);
  android.Step();
  android.RunFor(0.1f);
  android.SetMemoryLow(false);
  // A full second outlasts the scale-in, so a freeze still waiting for the end of that animation
  // would show up here.
  android.RunFor(1.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(PauseScale(), 0.0f);
  EXPECT_FALSE(monitor().pnl);
  android.SetMemoryLow(true);
  android.RunFor(0.5f);
  EXPECT_TRUE(monitor().pnl);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "ready to pause again";
  EXPECT_FLOAT_EQ(PauseScale(), 1.0f);
}

// A monitor that cannot be made is reported by the engine once, and then stays quiet.
TEST_F(MemoryPause, AFailedSetUpLeavesTheMonitorOff) {
  expectFailures = true;
  auto low = std::make_shared<bool>(true);
  // Memory is answered as low throughout, so a monitor that was polled in spite of its failed
  // creation would pause the game. The answerer must be in place before the load.
  android.Device().Bridge().SetAnswerer([low](const RecordingAndroidBridge::Record& call) -> AndroidValue {
    if (call.kind == Kind::NewObject && call.className == kMonitor) throw InvalidOperationException("no monitor");
    if (call.kind == Kind::Call && call.member == "isMemoryLow") return *low;
    return {};
  });
  android.LoadScene(2);
  android.StepFrames(30);
  int failures = 0;
  for (const auto& e : android.Errors()) failures += e.find("no monitor") != std::string::npos;
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(android.Errors().size(), 1u);
  EXPECT_EQ(android.Device().Bridge().Count(Kind::Call, kMonitor, "isMemoryLow"), 0);
  EXPECT_FALSE(monitor().pnl);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// Off Android, and in the development editor even when it stands in for Android.
TEST_F(MemoryPause, OffAndroidTheGameNeverPausesForMemory) {
  for (bool editorAsAndroid : {false, true}) {
    HeadlessOptions o = Options();
    o.android = editorAsAndroid;
    // The fixture's own app has loaded no scene in this test, so monitor() and pc() reach the
    // objects of this one.
    HeadlessApp plain(o);
    plain.LoadScene(2);
    plain.SetMemoryLow(true);
    plain.RunFor(1.0f);
    EXPECT_FALSE(monitor().pnl) << editorAsAndroid;
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << editorAsAndroid;
    EXPECT_FLOAT_EQ(PauseScale(), 0.0f) << editorAsAndroid;
    EXPECT_TRUE(plain.AndroidCalls().empty()) << editorAsAndroid << ": no plugin is made or called";
  }
}

}  // namespace
