#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/core/AsyncSceneLoad.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/sequencing/CoroutineScheduler.h"
#include "platform/world/Input.h"

class Component;
class InputField;
class Services;
class TweenManager;
enum class EditKey;

using SceneBuilder = std::function<void(int buildIndex, Scene& scene)>;

struct EngineOptions {
  int screenWidth = 1920;
  int screenHeight = 1080;
  float maxDelta = 0.1f;  // a long stall counts as this much time
};

// The engine owns the frame loop, the scenes and the per-frame state that the static
// facades (Time, Input, Random, Camera, Physics) read. One is current at a time.
class Engine {
 public:
  Engine(SceneBuilder builder, EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // One frame: time, input, creation, fixed steps, updates, sequences, tweens,
  // late updates, render, end-of-frame waits and a requested scene load.
  void Frame(float realDelta);
  void SetRenderHook(std::function<void()> hook) { renderHook = std::move(hook); }

  // Scenes. LoadSceneNow is for a backend or a test between frames: while callbacks run (a
  // frame, creation callbacks, a pause or the quit) it throws InvalidOperationException, since
  // the caller would go on inside the scene it destroys; the game asks with RequestSceneLoad
  // (SceneManager::LoadScene), which loads at the end of the frame.
  void LoadSceneNow(int buildIndex);
  void RequestSceneLoad(int buildIndex);
  std::shared_ptr<AsyncSceneLoad> RequestSceneLoadAsync(int buildIndex);
  Scene* ActiveScene() { return active.get(); }
  Scene& PersistentScene() { return *persistent; }
  // -1 before the first load.
  int ActiveSceneIndex() const { return active ? active->BuildIndex() : -1; }
  // Moves the object and its subtree to the persistent scene (see SceneManager).
  void DontDestroyOnLoad(GameObject* object);
  void RunPendingAwakes();
  void OnComponentCreated(Component* component);

  // Text entry. One field has the focus at a time: a click on an interactable field gives it the
  // focus (ending the edit of the one before), a press anywhere else ends the edit, running the
  // field's end-edit handler once. Typing and keys go to the focused field, the one that is
  // active in the hierarchy, through the same boundary as the desktop's typing.
  InputField* FocusedField() const;
  void FocusField(InputField* field);
  // Ends the focused field's edit; false when no field has the focus.
  bool EndFocusedEdit();
  // Both return false, and do nothing, when no field has the focus.
  bool TypeText(const std::string& utf8);
  bool PressKey(EditKey key);

  // Services and per-frame state.
  TouchState& Touches() { return touches; }
  CoroutineScheduler& Coroutines() { return coroutines; }
  TweenManager& Tweens() { return *tweens; }
  AudioOutput& Audio() { return *audio; }
  void SetAudio(std::unique_ptr<AudioOutput> output) { audio = std::move(output); }
  Services& GetServices();
  void SetServices(std::unique_ptr<Services> services);
  bool HasServices() const { return static_cast<bool>(services); }

  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float time = 0.0f;
  float unscaledTime = 0.0f;  // the sum of the unscaled deltas: the clock of sounds
  float timeScale = 1.0f;
  std::uint64_t frameCount = 0;
  int screenWidth = 1920;
  int screenHeight = 1080;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool sleepTimeoutNever = false;
  // The development editor is a run-time mode of our own; tests run in it.
  bool editorMode = true;
  bool runningOnAndroid = false;
  // The app's version text as a test sets it; empty: the build's own.
  std::string appVersion;

  // Application.
  void RequestQuit();
  bool QuitRequested() const { return quitRequested; }
  // Why the application is quitting, when a failure made it; the backend tells the user.
  std::string failure;
  void Pause(bool paused);
  // Quit callbacks and the draining of pending writes; once.
  void Shutdown();

 private:
  // Counts the callbacks running, so a scene is never destroyed under one of them.
  struct CallbackScope {
    explicit CallbackScope(Engine& e) : engine(e) { ++engine.callbackDepth; }
    ~CallbackScope() { --engine.callbackDepth; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
    Engine& engine;
  };
  void UnloadActive();
  void FrameCallbacks();
  void LoadRequestedScenes();
  template <class F>
  void ForEachComponent(F&& f);
  void DispatchUIClicks();

  SceneBuilder builder;
  EngineOptions options;
  std::unique_ptr<Scene> persistent;
  std::unique_ptr<Scene> active;
  std::vector<Component*> pendingAwake;
  TouchState touches;
  CoroutineScheduler coroutines;
  std::unique_ptr<TweenManager> tweens;
  std::unique_ptr<AudioOutput> audio;
  std::unique_ptr<Services> services;
  std::function<void()> renderHook;
  float fixedAccumulator = 0.0f;
  int requestedScene = -1;
  std::shared_ptr<AsyncSceneLoad> asyncLoad;
  int asyncFramesLeft = 0;
  bool quitRequested = false;
  bool shutDown = false;
  int callbackDepth = 0;
  Component* pressedControl = nullptr;
  Engine* previous = nullptr;
};
