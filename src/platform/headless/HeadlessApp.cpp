#include "platform/headless/HeadlessApp.h"

#include <unistd.h>
#include <atomic>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/testing/RecordingUrlOpener.h"
#include "platform/ui/Canvas.h"
#include "platform/world/Camera.h"

namespace {
std::filesystem::path FreshTempDir() {
  static std::atomic<int> counter{0};
  auto dir =
      std::filesystem::temp_directory_path() / ("okey-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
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
  Debug::ClearLines();
  Random::InitState(options.seed);
  EngineOptions engineOptions;
  engineOptions.screenWidth = options.screenWidth;
  engineOptions.screenHeight = options.screenHeight;
  eng = std::make_unique<Engine>(options.builder, engineOptions);
  eng->editorMode = options.editorMode;
  auto recorder = std::make_unique<RecordingAudioOutput>();
  audio = recorder.get();
  eng->SetAudio(std::move(recorder));
  eng->SetServices(std::make_unique<Services>(dataDir));
  eng->GetServices().SetUrlOpener(std::make_unique<RecordingUrlOpener>());
}

HeadlessApp::~HeadlessApp() {
  eng.reset();
  if (ownsDataDir) {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }
}

void HeadlessApp::LoadScene(int buildIndex) {
  eng->LoadSceneNow(buildIndex);
  eng->RunPendingAwakes();
}

void HeadlessApp::Step(float delta) { eng->Frame(delta); }

void HeadlessApp::StepFrames(int frames, float delta) {
  for (int i = 0; i < frames; ++i) Step(delta);
}

void HeadlessApp::RunFor(float seconds, float delta) {
  float elapsed = 0.0f;
  while (elapsed + 1e-6f < seconds) {
    Step(delta);
    elapsed += delta;
  }
}

void HeadlessApp::TouchBegan(Vector2 screen, int fingers) {
  eng->Touches().Queue({TouchPhase::Began, screen, fingers});
}
void HeadlessApp::TouchMoved(Vector2 screen, int fingers) {
  eng->Touches().Queue({TouchPhase::Moved, screen, fingers});
}
void HeadlessApp::TouchEnded(Vector2 screen, int fingers) {
  eng->Touches().Queue({TouchPhase::Ended, screen, fingers});
}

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
    float t = static_cast<float>(i) / static_cast<float>(moveFrames);
    TouchMoved({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Step();
  }
  TouchEnded(to);
  Step();
}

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

const std::vector<RecordingAudioOutput::Played>& HeadlessApp::SoundsPlayed() const { return audio->played; }

std::vector<std::string> HeadlessApp::UrlsOpened() const {
  auto* recorder = dynamic_cast<RecordingUrlOpener*>(&eng->GetServices().GetUrlOpener());
  return recorder ? recorder->Opened() : std::vector<std::string>{};
}

const std::vector<std::string>& HeadlessApp::Errors() const { return Debug::Errors(); }
