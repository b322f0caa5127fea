#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/testing/RecordingAudioOutput.h"

struct HeadlessOptions {
  std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed afterwards
  std::uint32_t seed = 1;
  SceneBuilder builder;
  bool editorMode = true;
  int screenWidth = 1920;
  int screenHeight = 1080;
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
  // One frame of the given length (seconds of real time).
  void Step(float delta = kFrame);
  void StepFrames(int frames, float delta = kFrame);
  // Frames of the given length until at least this much real time has passed.
  void RunFor(float seconds, float delta = kFrame);

  // Touches at screen points (pixels, origin bottom-left); each takes effect over the next frames.
  void TouchBegan(Vector2 screen, int fingers = 1);
  void TouchMoved(Vector2 screen, int fingers = 1);
  void TouchEnded(Vector2 screen, int fingers = 1);
  // Press and release at one point, a frame apart, stepping the frames.
  void Tap(Vector2 screen);
  // Press at one point, drag to another over some frames, release there.
  void Drag(Vector2 from, Vector2 to, int moveFrames = 5);

  Vector2 ScreenPointOf(Vector3 world) const;
  // A world object through the main camera, or a UI element's centre on the canvas.
  Vector2 ScreenPointOfObject(const std::string& name) const;
  Vector2 ScreenPointOfObject(Ref<GameObject> object) const;
  Ref<GameObject> Find(const std::string& name) const;

  const std::vector<RecordingAudioOutput::Played>& SoundsPlayed() const;
  // Addresses the game asked to open (the headless opener keeps them).
  std::vector<std::string> UrlsOpened() const;
  const std::vector<std::string>& Errors() const;
  bool QuitRequested() const { return eng->QuitRequested(); }

  static constexpr float kFrame = 1.0f / 60.0f;

 private:
  std::filesystem::path dataDir;
  bool ownsDataDir = false;
  std::unique_ptr<Engine> eng;
  RecordingAudioOutput* audio = nullptr;
};
