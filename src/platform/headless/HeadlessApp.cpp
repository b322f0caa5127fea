/*
 * Runs the engine without a window, one Step at a time, with recorders in place of sound and link
 * opening. Touch helpers queue events that the following frames consume, while typing goes to the
 * engine at once. Step also moves the device clock, which the services read back through a
 * callback into this object. Once a quit is asked, EndRun shuts the engine down and the stepping,
 * typing and pause calls turn into no-ops.
 */
#include "platform/headless/HeadlessApp.h"

#include <unistd.h>
#include <atomic>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"
#include "platform/testing/RecordingUrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/world/Camera.h"

namespace {
// The process id keeps parallel runs apart and the counter keeps apps within one process apart. A
// folder left by an earlier process with the same id is emptied first.
std::filesystem::path FreshTempDir() {
  static std::atomic<int> counter{0};
  auto dir =
      std::filesystem::temp_directory_path() / ("okey-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A null scene counts as zero, which covers the time before the first load.
int CountNamed(const Scene* scene, const std::string& name) {
  int n = 0;
  if (scene)
    for (const auto& o : scene->Objects())
      if (o->name == name) ++n;
  return n;
}
}  // namespace

HeadlessApp::HeadlessApp(HeadlessOptions options) {
  dataDir = options.dataDir;
  if (dataDir.empty()) {
    dataDir = FreshTempDir();
    ownsDataDir = true;
  } else {
    std::filesystem::create_directories(dataDir);
  }
  // The log lines and the random state are shared by the whole process, so they are reset before
  // the engine exists; otherwise one app's errors would show up in the next.
  Debug::ClearLines();
  Random::InitState(options.seed);
  EngineOptions engineOptions;
  engineOptions.screenWidth = options.screenWidth;
  engineOptions.screenHeight = options.screenHeight;
  eng = std::make_unique<Engine>(options.builder, engineOptions);
  eng->editorMode = options.editorMode;
  auto recorder = std::make_unique<RecordingAudioOutput>();
  // Ownership moves to the engine below; this plain pointer stays for reading the records and is
  // good as long as the engine keeps that output.
  audio = recorder.get();
  Engine* engine = eng.get();
  audio->SetClock([engine] { return engine->unscaledTime; });
  eng->SetAudio(std::move(recorder));
  eng->SetServices(std::make_unique<Services>(dataDir));
  eng->GetServices().SetUrlOpener(std::make_unique<RecordingUrlOpener>());
  SetDeviceTime(options.deviceTime);
  InstallDeviceClock();
  // Made after SetServices, because the device binds a reference to the engine's services in its
  // constructor.
  device = std::make_unique<HeadlessDevice>(*eng);
  if (options.android) device->UseAndroid();
}

HeadlessApp::~HeadlessApp() {
  // The device refers into the engine, so it goes first; the engine goes before the folder its
  // services were given.
  device.reset();
  eng.reset();
  if (ownsDataDir) {
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }
}

void HeadlessApp::LoadScene(int buildIndex) {
  eng->LoadSceneNow(buildIndex);
  eng->RunPendingAwakes();
}

// frames

void HeadlessApp::Step(float delta) {
  if (ended) return;
  // The desktop's loop: it runs frames while no quit is asked, then ends the run.
  if (eng->QuitRequested()) {
    EndRun();
    return;
  }
  // Moved on before the frame, so the game reads a time that already includes this step.
  deviceElapsed += static_cast<double>(delta);
  eng->Frame(delta);
  // A quit asked during the frame ends the run within the same step.
  if (eng->QuitRequested()) EndRun();
}

void HeadlessApp::StepFrames(int frames, float delta) {
  for (int i = 0; i < frames; ++i) Step(delta);
}

void HeadlessApp::RunFor(float seconds, float delta) {
  float elapsed = 0.0f;
  // The small margin keeps rounding in the sum from adding an extra frame. Delta must be above
  // zero for the loop to finish; after the run has ended it just counts the time out.
  while (elapsed + 1e-6f < seconds) {
    Step(delta);
    elapsed += delta;
  }
}

bool HeadlessApp::RunUntil(const std::function<bool()>& condition, float maxSeconds, float delta) {
  // Float sums of frame deltas fall a hair short of the time they add up to.
  const float slack = delta * 1e-3f;
  // At 60 frames a second the slack is about 0.000017 s, so a limit of one second gives up after
  // 60 frames, not 61.
  float elapsed = 0.0f;
  while (!condition()) {
    if (ended || elapsed + slack >= maxSeconds) return false;
    Step(delta);
    elapsed += delta;
  }
  return true;
}

// touches

void HeadlessApp::TouchBegan(Vector2 screen, int fingers) {
  eng->Touches().Queue({TouchPhase::Began, screen, fingers});
}
void HeadlessApp::TouchMoved(Vector2 screen, int fingers) {
  eng->Touches().Queue({TouchPhase::Moved, screen, fingers});
}
void HeadlessApp::TouchEnded(Vector2 screen, int fingers) {
  eng->Touches().Queue({TouchPhase::Ended, screen, fingers});
}

// Takes two frames, so the press and the release reach the engine in separate ones.
void HeadlessApp::Tap(Vector2 screen) {
  TouchBegan(screen);
  Step();
  TouchEnded(screen);
  Step();
}

void HeadlessApp::Drag(Vector2 from, Vector2 to, int moveFrames) {
  TouchBegan(from);
  Step();
  for (int i = 1; i <= moveFrames; ++i) {
    // Five moves give t = 0.2, 0.4, 0.6, 0.8 and 1, so the last move already lands on the end
    // point and the release adds no jump. Such a drag takes seven frames.
    float t = static_cast<float>(i) / static_cast<float>(moveFrames);
    TouchMoved({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Step();
  }
  TouchEnded(to);
  Step();
}

// Returns the reason the control cannot be tapped, or an empty string when it can. The tests run
// from the control itself outwards to what lies around it, and the first failure is the one told.
// The centre is written once the size test has passed.
std::string HeadlessApp::TapRefusal(const GameObject& control, Vector2& centre) const {
  if (!control.uiRect) return "is not a UI element (it has no UI rectangle)";
  if (!control.GetComponent<Button>() && !control.GetComponent<Toggle>() && !control.GetComponent<InputField>())
    return "is not a control (no Button, Toggle or InputField)";
  if (!control.activeInHierarchy()) {
    // Walks from the control up to its root and names the nearest inactive object.
    for (const GameObject* o = &control; o; o = o->transform.parent)
      if (!o->activeSelf())
        return o == &control ? "is not active" : "is not active in the hierarchy (\"" + o->name + "\" is inactive)";
  }
  Vector2 min, max;
  Canvas::ScreenRect(control, min, max);
  // Written as a negated "greater than" so that a NaN size is refused as well.
  if (!(max.x - min.x > 0.0f) || !(max.y - min.y > 0.0f))
    return "has zero size (its rectangle, or its own or a parent's scale, is 0)";
  centre = {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
  if (centre.x < 0.0f || centre.y < 0.0f || centre.x > static_cast<float>(eng->screenWidth) ||
      centre.y > static_cast<float>(eng->screenHeight))
    return "has its centre off the screen";
  // Asked before the topmost test, so a control shut out by a touch hold is reported as that and
  // not as covered.
  if (!Canvas::InReach(control))
    return "is out of reach while \"" + control.OwnerScene()->touchHold.modalRoot->name + "\" holds the touches";
  GameObject* top = Canvas::TopmostAt(eng->ActiveScene(), eng->PersistentScene(), centre);
  if (top != &control) return "is covered at its centre by \"" + (top ? top->name : std::string("?")) + "\"";
  return "";
}

void HeadlessApp::TapControl(const std::string& name) {
  // Both scenes are counted because Find returns the first match, active scene first, and would
  // hide a duplicate.
  int count = CountNamed(eng->ActiveScene(), name) + CountNamed(&eng->PersistentScene(), name);
  if (count == 0) throw HarnessFailure("TapControl(\"" + name + "\"): no object bears that name");
  if (count > 1)
    throw HarnessFailure("TapControl(\"" + name + "\"): " + std::to_string(count) +
                         " objects bear that name; pass the object");
  TapControl(Find(name));
}

void HeadlessApp::TapControl(Ref<GameObject> control) {
  if (!control) throw HarnessFailure("TapControl: no object");
  Vector2 centre;
  std::string refusal = TapRefusal(*control, centre);
  if (!refusal.empty()) throw HarnessFailure("TapControl(\"" + control->name + "\"): it " + refusal);
  Tap(centre);
}

// typing

void HeadlessApp::Type(const std::string& utf8) {
  if (ended) return;
  if (!eng->TypeText(utf8)) throw HarnessFailure("Type(\"" + utf8 + "\"): no input field has the focus");
}

void HeadlessApp::Key(EditKey key) {
  if (ended) return;
  if (!eng->PressKey(key))
    throw HarnessFailure(std::string("Key(") + InputField::KeyName(key) +
                         "): no input field has the focus");
}

// application

void HeadlessApp::Pause() {
  if (ended || paused) return;
  // The flag makes a repeated Pause do nothing, so the callbacks run once per change.
  paused = true;
  eng->Pause(true);
}

void HeadlessApp::Resume() {
  if (ended || !paused) return;
  paused = false;
  eng->Pause(false);
}

void HeadlessApp::Quit() {
  if (ended) return;
  eng->RequestQuit();
  EndRun();
}

void HeadlessApp::EndRun() {
  // Set before the shutdown, so a callback that calls Step or Quit from within it finds the run
  // already over.
  ended = true;
  eng->Shutdown();
}

// reading the screen

Vector2 HeadlessApp::ScreenPointOf(Vector3 world) const {
  auto camera = Camera::main();
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Vector2 HeadlessApp::ScreenPointOfObject(Ref<GameObject> object) const {
  if (object->uiRect) {
    Vector2 min, max;
    Canvas::ScreenRect(*object, min, max);
    return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
  }
  return ScreenPointOf(object->transform.position);
}

Vector2 HeadlessApp::ScreenPointOfObject(const std::string& name) const { return ScreenPointOfObject(Find(name)); }

Ref<GameObject> HeadlessApp::Find(const std::string& name) const {
  if (auto* scene = eng->ActiveScene())
    if (auto found = scene->FindByName(name)) return found;
  return eng->PersistentScene().FindByName(name);
}

// records

const std::vector<RecordingAudioOutput::Played>& HeadlessApp::SoundsPlayed() const { return audio->played; }

std::vector<RecordingAudioOutput::Played> HeadlessApp::SoundsPlayedBy(const std::string& source) const {
  std::vector<RecordingAudioOutput::Played> found;
  for (const auto& p : audio->played)
    if (p.source == source) found.push_back(p);
  return found;
}

std::vector<RecordingAudioOutput::Played> HeadlessApp::SoundsPlaying() const { return audio->PlayingNow(); }

std::vector<std::string> HeadlessApp::UrlsOpened() const {
  // Gives an empty list when a test has installed an opener of another type.
  auto* recorder = dynamic_cast<RecordingUrlOpener*>(&eng->GetServices().GetUrlOpener());
  return recorder ? recorder->Opened() : std::vector<std::string>{};
}

const std::vector<std::string>& HeadlessApp::Errors() const { return Debug::Errors(); }

// the device clock

LocalDateTime HeadlessApp::DeviceTime() const {
  // Floor, not truncation, keeps the fraction positive once the clock is set back: -0.25 s becomes
  // second -1 and 7500 ten-thousandths.
  double whole = std::floor(deviceElapsed);
  int tenThousandths = static_cast<int>((deviceElapsed - whole) * 10000.0);
  // A tiny negative elapsed time can round to a full 10000, which is out of range.
  if (tenThousandths > 9999) tenThousandths = 9999;
  return LocalDateTime::FromSecondsSinceEpoch(deviceBase + static_cast<std::int64_t>(whole), tenThousandths);
}

void HeadlessApp::SetDeviceTime(const LocalDateTime& moment) {
  deviceBase = moment.SecondsSinceEpoch();
  // The fraction starts in the elapsed part, so later steps carry it over into whole seconds.
  deviceElapsed = moment.tenThousandths / 10000.0;
}

void HeadlessApp::AdvanceDeviceClock(int days, double seconds) {
  // One day back and an hour on, (-1, 3600), adds -82800 seconds.
  deviceElapsed += static_cast<double>(days) * 86400.0 + seconds;
}

void HeadlessApp::InstallDeviceClock() {
  // The callback holds this object's address, so services that carry it must not ask for the time
  // after the app is gone.
  eng->GetServices().GetDeviceFacts().SetClock([this] { return DeviceTime(); });
}
