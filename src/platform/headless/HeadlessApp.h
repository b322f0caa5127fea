#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/services/LocalDateTime.h"
#include "platform/testing/RecordingAudioOutput.h"
#include "platform/ui/InputField.h"

struct HeadlessOptions {
  std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed afterwards
  std::uint32_t seed = 1;
  SceneBuilder builder;
  bool editorMode = true;
  int screenWidth = 1920;
  int screenHeight = 1080;
  // Where the device clock starts (see HeadlessApp::DeviceTime).
  LocalDateTime deviceTime{2026, 6, 15, 12, 0, 0, 0};
  // Runs as on Android with a recording bridge (HeadlessDevice::UseAndroid).
  bool android = false;
};

// A step of a test that cannot be done as asked (a control that a finger could not tap, typing
// with no field focused). It fails the test loudly; the library does not link a test framework.
class HarnessFailure : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The game without a window: a manual clock, injected touches, recorded sounds.
// Tests drive the real scenes through it.
class HeadlessApp {
 public:
  explicit HeadlessApp(HeadlessOptions options);
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  Engine& engine() { return *eng; }
  const std::filesystem::path& DataDir() const { return dataDir; }

  // Builds the scene and runs its creation callbacks.
  void LoadScene(int buildIndex);
  // The build index of the active scene; -1 before the first load.
  int ActiveSceneIndex() const { return eng->ActiveSceneIndex(); }

  // One frame of the given length (seconds of real time). As in the desktop's loop, once the
  // game has asked to quit the run ends (see Quit) and steps do nothing.
  void Step(float delta = kFrame);
  void StepFrames(int frames, float delta = kFrame);
  // Frames of the given length until at least this much real time has passed.
  void RunFor(float seconds, float delta = kFrame);
  // Frames until the condition holds (it is asked before the first frame and after each);
  // false when it still does not after maxSeconds of frames, or the run ended first.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds, float delta = kFrame);

  // Touches at screen points (pixels, origin bottom-left); each takes effect over the next frames.
  void TouchBegan(Vector2 screen, int fingers = 1);
  void TouchMoved(Vector2 screen, int fingers = 1);
  void TouchEnded(Vector2 screen, int fingers = 1);
  // Press and release at one point, a frame apart, stepping the frames.
  void Tap(Vector2 screen);
  // Press at one point, drag to another over some frames, release there.
  void Drag(Vector2 from, Vector2 to, int moveFrames = 5);

  // Taps a UI control (a button, toggle or input field) at its centre through the real input
  // path, as Tap does. Throws HarnessFailure, naming the reason, unless exactly one object bears
  // the name and the control is active in the hierarchy, of non-zero size after its own and its
  // parents' scales, with its centre on the screen and topmost there: the element that takes a
  // press at that point (controls, and pictures that block clicks; labels and pictures that
  // let clicks through do not cover), and in reach of the scene's touch hold (Canvas::HoldTouches).
  // A control that is not interactable is tapped all the same.
  void TapControl(const std::string& name);
  void TapControl(Ref<GameObject> control);

  // Typing and editing keys to the focused input field, through the engine's text entry (the
  // desktop's typing path); they take effect at once, before the next frame, as a key event
  // does. Throws HarnessFailure when no field has the focus.
  void Type(const std::string& utf8);
  void Key(EditKey key);

  // The application leaves the foreground and comes back: the components' pause callbacks
  // with true and false, once per change, as the desktop's focus changes do.
  void Pause();
  void Resume();
  bool Paused() const { return paused; }
  // The desktop's end of a run: the quit is asked, the quit callbacks and the services' bounded
  // drain of pending writes run once, and every later step, tap and quit does nothing.
  void Quit();
  bool RunEnded() const { return ended; }

  Vector2 ScreenPointOf(Vector3 world) const;
  // A world object through the main camera, or a UI element's centre on the canvas.
  Vector2 ScreenPointOfObject(const std::string& name) const;
  Vector2 ScreenPointOfObject(Ref<GameObject> object) const;
  Ref<GameObject> Find(const std::string& name) const;

  // Every sound asked for, oldest first, with its source's object name.
  const std::vector<RecordingAudioOutput::Played>& SoundsPlayed() const;
  // Those of one source (by its object's name).
  std::vector<RecordingAudioOutput::Played> SoundsPlayedBy(const std::string& source) const;
  // The sounds playing now (see RecordingAudioOutput for the clip lengths).
  std::vector<RecordingAudioOutput::Played> SoundsPlaying() const;
  RecordingAudioOutput& Audio() { return *audio; }
  // Addresses the game asked to open (the headless opener keeps them).
  std::vector<std::string> UrlsOpened() const;
  const std::vector<std::string>& Errors() const;
  bool QuitRequested() const { return eng->QuitRequested(); }

  // The device clock the game reads (DeviceFacts::Now), never the host's: it starts at
  // HeadlessOptions::deviceTime and goes on by each step's real delta as given (not clamped,
  // not scaled: a stalled or frozen game still lets the device's time pass). The services'
  // clock is set to it when the app is made; a test that installs other services sets it again
  // with InstallDeviceClock.
  LocalDateTime DeviceTime() const;
  void SetDeviceTime(const LocalDateTime& moment);
  // Days and seconds may be negative: the device's clock set back.
  void AdvanceDeviceClock(int days, double seconds = 0.0);
  void InstallDeviceClock();

  // The device services as the test sets them (HeadlessDevice).
  HeadlessDevice& Device() { return *device; }
  void SetOnline(bool online) { device->SetOnline(online); }
  void SetMemoryLow(bool low) { device->SetMemoryLow(low); }
  std::vector<RecordingAndroidBridge::Record> AndroidCalls() const { return device->AndroidCalls(); }
  std::vector<std::string> AnalyticsEvents() const { return device->AnalyticsEvents(); }
  const std::vector<std::string>& ReviewCalls() const { return device->ReviewCalls(); }
  const std::vector<std::string>& AdvertisingCalls() const { return device->AdvertisingCalls(); }
  const std::vector<std::string>& ConsentCalls() const { return device->ConsentCalls(); }

  static constexpr float kFrame = 1.0f / 60.0f;

 private:
  void EndRun();
  std::string TapRefusal(const GameObject& control, Vector2& centre) const;

  std::filesystem::path dataDir;
  bool ownsDataDir = false;
  std::unique_ptr<Engine> eng;
  RecordingAudioOutput* audio = nullptr;
  std::unique_ptr<HeadlessDevice> device;
  bool paused = false;
  bool ended = false;
  std::int64_t deviceBase = 0;  // whole seconds since 1970 of the moment last set
  double deviceElapsed = 0.0;   // seconds since then, its own fraction included
};
