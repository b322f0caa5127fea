/*
 * Drives the game: owns the scenes, coroutines, tweens, audio and services and advances them frame
 * by frame in a fixed order. Frame sets the clocks, runs the callbacks through FrameCallbacks and
 * then carries out requested scene loads, so a scene is not replaced while its own code runs. New
 * components wait in pendingAwake and join the per-frame callbacks once awakeDone is set. A
 * file-level pointer names the current engine; the constructor sets it and the destructor restores
 * the previous one, so engines can nest.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/audio/SilentAudioOutput.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/sequencing/TweenManager.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace {
Engine* current = nullptr;
constexpr int kPersistentIndex = -1;
constexpr int kAsyncLoadFrames = 2;
}  // namespace

Engine::Engine(SceneBuilder builder_, EngineOptions options_)
    : builder(std::move(builder_)),
      options(options_),
      persistent(std::make_unique<Scene>(kPersistentIndex)),
      tweens(std::make_unique<TweenManager>()),
      audio(std::make_unique<SilentAudioOutput>()),
      previous(current) {
  screenWidth = options.screenWidth;
  screenHeight = options.screenHeight;
  // The initialiser list has already saved the old pointer in previous.
  current = this;
  // This engine has no services yet, and those of the outer engine must not be reached in its
  // place.
  Services::SetCurrent(nullptr);
}

// The order matters: quit callbacks run while scene and services still exist, then the active
// scene goes, then the persistent one. Singletons are cleared before their components are freed,
// so no static field keeps pointing at them.
Engine::~Engine() {
  Shutdown();
  UnloadActive();
  coroutines.StopAll();
  for (auto& o : persistent->Objects())
    for (auto& c : o->Components()) c->ClearSingletons();
  persistent.reset();
  // The shared pointer moves to the outer engine's services before this engine's own are
  // destroyed.
  Services::SetCurrent(previous ? previous->services.get() : nullptr);
  services.reset();
  current = previous;
}

Engine& Engine::Current() {
  if (!current) throw InvalidOperationException("no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

Services& Engine::GetServices() {
  if (!services) throw InvalidOperationException("no services installed");
  return *services;
}

void Engine::SetServices(std::unique_ptr<Services> s) {
  services = std::move(s);
  // An engine that is not current keeps its services to itself.
  if (current == this) Services::SetCurrent(services.get());
}

template <class F>
void Engine::ForEachComponent(F&& f) {
  // Index loops: callbacks may create objects and components as they run.
  auto walk = [&](Scene& scene) {
    for (int i = 0; i < scene.ObjectCount(); ++i) {
      GameObject* o = scene.ObjectAt(i);
      if (!o->activeInHierarchy()) continue;
      for (std::size_t k = 0; k < o->Components().size(); ++k) {
        Component* c = o->Components()[k].get();
        // A component created during the walk is not awake yet, so it is passed over until
        // RunPendingAwakes has reached it.
        if (c->awakeDone) f(c);
      }
    }
  };
  walk(*persistent);
  if (active) walk(*active);
}

void Engine::OnComponentCreated(Component* component) { pendingAwake.push_back(component); }

void Engine::RunPendingAwakes() {
  CallbackScope callbacks(*this);
  while (!pendingAwake.empty()) {
    std::vector<Component*> batch;
    // Swapping first lets an Awake create components: they land in the emptied list and the next
    // round takes them.
    batch.swap(pendingAwake);
    for (Component* c : batch) {
      // Set before the call, so the component counts as awake even if its Awake throws.
      c->awakeDone = true;
      Guard("Awake", [c] { c->Awake(); });
    }
  }
}

void Engine::Frame(float realDelta) {
  if (shutDown) return;
  Engine* outer = current;
  current = this;
  // 1. time
  unscaledDeltaTime = std::clamp(realDelta, 0.0f, options.maxDelta);
  // With realDelta 0.5, maxDelta 0.1 and timeScale 0.5, the unscaled step is 0.1 and this one
  // 0.05. A negative realDelta counts as 0.
  deltaTime = unscaledDeltaTime * timeScale;
  time += deltaTime;
  unscaledTime += unscaledDeltaTime;
  ++frameCount;
  FrameCallbacks();
  // Loads last, when no callback of the scene that goes is running.
  LoadRequestedScenes();
  (void)outer;
}

void Engine::FrameCallbacks() {
  CallbackScope callbacks(*this);
  // 2. input and UI clicks; main-thread completions of the services
  touches.BeginFrame();
  // Clicks come before the awakes, so an active object created by a click gets Awake and its first
  // Update in this same frame.
  DispatchUIClicks();
  if (services) Guard("services", [this] { services->OnFrame(); });
  // 3. creation
  RunPendingAwakes();
  // 4. fixed steps
  fixedAccumulator += deltaTime;
  // Scaled time is saved up and spent in steps of 0.02 s. From an empty accumulator, a frame of
  // 0.05 s runs two steps and carries about 0.01 over; at timeScale 0 nothing is added.
  while (fixedAccumulator >= 0.02f) {
    fixedAccumulator -= 0.02f;
    ForEachComponent([](Component* c) { Guard("FixedUpdate", [c] { c->FixedUpdate(); }); });
  }
  // 5. per frame
  ForEachComponent([](Component* c) { Guard("Update", [c] { c->Update(); }); });
  // 6. timed sequences
  coroutines.ResumeTimed(deltaTime, frameCount);
  // 7. tweens
  Guard("tweens", [this] { tweens->Update(deltaTime); });
  // 8. late frame
  ForEachComponent([](Component* c) { Guard("LateUpdate", [c] { c->LateUpdate(); }); });
  // 9. render, end of frame, scene loads
  if (renderHook) Guard("render", renderHook);
  coroutines.ResumeEndOfFrame();
}

void Engine::LoadRequestedScenes() {
  if (asyncLoad && !asyncLoad->isDone) {
    // The counter starts at 2. The first frame end lowers it to 1 and reports progress 1 - 1/2 =
    // 0.5; the second reaches 0 and loads.
    if (--asyncFramesLeft <= 0) {
      auto load = asyncLoad;
      // Cleared before the load, so an asynchronous request made while the new scene is built is
      // kept.
      asyncLoad.reset();
      LoadSceneNow(load->buildIndex);
      load->progress = 1.0f;
      load->isDone = true;
    } else {
      asyncLoad->progress = 1.0f - static_cast<float>(asyncFramesLeft) / static_cast<float>(kAsyncLoadFrames);
    }
  }
  if (requestedScene >= 0) {
    // Also cleared first: a request made during this build waits for the end of the next frame.
    int index = std::exchange(requestedScene, -1);
    LoadSceneNow(index);
  }
}

// A click needs press and release on the same object: Began remembers the control, and Ended acts
// only if that control's object is still topmost. Only the first touch is followed.
void Engine::DispatchUIClicks() {
  if (touches.Count() == 0) return;
  const Touch& t = touches.First();
  if (t.phase == TouchPhase::Began) {
    GameObject* top = Canvas::TopmostAt(active.get(), *persistent, t.position);
    pressedControl = nullptr;
    // A press anywhere but on the field being edited ends its edit first.
    if (InputField* focused = FocusedField(); focused && top != focused->gameObject.Get()) {
      Guard("end edit", [focused] { focused->EndEdit(); });
      // Ending the edit may have changed what is showing, so the topmost object is looked up
      // again.
      top = Canvas::TopmostAt(active.get(), *persistent, t.position);
    }
    if (!top) return;
    // An object with several of these controls counts as a button first, then a toggle, then a
    // field.
    if (auto b = top->GetComponent<Button>())
      pressedControl = b.Get();
    else if (auto tg = top->GetComponent<Toggle>())
      pressedControl = tg.Get();
    else if (auto f = top->GetComponent<InputField>())
      pressedControl = f.Get();
  } else if (t.phase == TouchPhase::Ended) {
    Component* pressed = std::exchange(pressedControl, nullptr);
    if (!pressed) return;
    GameObject* top = Canvas::TopmostAt(active.get(), *persistent, t.position);
    if (!top || top != pressed->gameObject.Get()) return;
    Guard("click", [&] {
      if (auto* b = dynamic_cast<Button*>(pressed))
        b->Click();
      else if (auto* tg = dynamic_cast<Toggle*>(pressed))
        tg->Click();
      else if (auto* f = dynamic_cast<InputField*>(pressed); f && f->interactable)
        FocusField(f);
    });
  } else if (t.phase == TouchPhase::Canceled) {
    pressedControl = nullptr;
  }
}

namespace {
// Visits one field per object and includes inactive objects, so callers have to filter for
// themselves.
template <class F>
void ForEachField(Scene* scene, F&& f) {
  if (!scene) return;
  for (int i = 0; i < scene->ObjectCount(); ++i)
    if (auto field = scene->ObjectAt(i)->GetComponent<InputField>()) f(field.Get());
}
}  // namespace

InputField* Engine::FocusedField() const {
  InputField* found = nullptr;
  auto look = [&found](InputField* field) {
    // The first match stays, so the active scene wins over the persistent one. A hidden field may
    // still carry the focus flag and is passed over.
    if (!found && field->focused && field->gameObject->uiRect && field->gameObject->activeInHierarchy()) found = field;
  };
  ForEachField(active.get(), look);
  ForEachField(persistent.get(), look);
  return found;
}

void Engine::FocusField(InputField* field) {
  if (!field || field->focused) return;
  // Collected first and ended afterwards, so code run by EndEdit does not change the scene in the
  // middle of the search.
  std::vector<InputField*> others;
  auto collect = [&others](InputField* f) {
    if (f->focused) others.push_back(f);
  };
  ForEachField(active.get(), collect);
  ForEachField(persistent.get(), collect);
  for (InputField* other : others) {
    // A showing field ends its edit; one that is not showing loses the focus silently.
    if (other->gameObject->activeInHierarchy())
      Guard("end edit", [other] { other->EndEdit(); });
    else
      other->focused = false;
  }
  field->focused = true;
}

bool Engine::EndFocusedEdit() {
  InputField* field = FocusedField();
  if (!field) return false;
  Guard("end edit", [field] { field->EndEdit(); });
  return true;
}

// The result says that a focused field was there, not that it accepted the text.
bool Engine::TypeText(const std::string& utf8) {
  InputField* field = FocusedField();
  if (!field) return false;
  Guard("typing", [field, &utf8] { field->Type(utf8); });
  return true;
}

bool Engine::PressKey(EditKey key) {
  InputField* field = FocusedField();
  if (!field) return false;
  Guard(key == EditKey::Return ? "end edit" : "typing", [field, key] { field->Press(key); });
  return true;
}

void Engine::UnloadActive() {
  if (!active) return;
  // The control may belong to the scene that is going, and a later release must not reach it.
  pressedControl = nullptr;
  {
    CallbackScope callbacks(*this);
    for (auto& o : active->Objects())
      for (auto& c : o->Components())
        if (c->awakeDone) Guard("OnDestroy", [&] { c->OnDestroy(); });
  }
  // After every OnDestroy, so that nothing one of them started outlives the scene: the scene's
  // sequences stop, its tweens and every tween without a persistent target are killed, and no
  // completion of theirs runs.
  for (auto& o : active->Objects())
    for (auto& c : o->Components()) {
      coroutines.StopOwnedBy(c.get());
      c->ClearSingletons();
    }
  tweens->KillOnSceneUnload(*persistent);
  // Components still waiting for Awake would leave dangling pointers here. This reads their
  // objects, so it has to come before the scene is freed.
  std::erase_if(pendingAwake, [&](Component* c) { return c->gameObject->OwnerScene() == active.get(); });
  active.reset();
  if (services) services->OnSceneUnloaded();
}

void Engine::LoadSceneNow(int buildIndex) {
  // Loading frees the old scene's objects, which would pull them from under a callback still
  // running on one of them.
  if (callbackDepth > 0)
    throw InvalidOperationException("scene " + std::to_string(buildIndex) +
                                    " cannot be loaded while callbacks run; SceneManager::LoadScene loads it at "
                                    "the end of the frame");
  // The old scene goes first, so its singleton fields are cleared before components of the new one
  // can register.
  UnloadActive();
  active = std::make_unique<Scene>(buildIndex);
  CallbackScope callbacks(*this);
  if (builder) Guard("scene build", [&] { builder(buildIndex, *active); });
}

// A later request in the same frame replaces this one, and a negative index loads nothing.
void Engine::RequestSceneLoad(int buildIndex) { requestedScene = buildIndex; }

std::shared_ptr<AsyncSceneLoad> Engine::RequestSceneLoadAsync(int buildIndex) {
  // A new request takes the place of one still pending, whose handle then stays at isDone false.
  asyncLoad = std::make_shared<AsyncSceneLoad>();
  asyncLoad->buildIndex = buildIndex;
  asyncFramesLeft = kAsyncLoadFrames;
  return asyncLoad;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  // Nothing happens for null, without an active scene, or for an object already kept.
  if (!object || !active || object->OwnerScene() != active.get()) return;
  // Only a whole tree can be kept: a parent that stays behind would go with its scene.
  if (object->transform.parent) object->SetParent(nullptr);
  for (GameObject* o : object->Subtree())
    if (o->OwnerScene() == active.get())
      if (auto owned = active->Release(o)) persistent->Adopt(std::move(owned));
}

// Only raises a flag; Frame does not look at it, so whoever runs the frames has to.
void Engine::RequestQuit() { quitRequested = true; }

void Engine::Pause(bool paused) {
  CallbackScope callbacks(*this);
  ForEachComponent([paused](Component* c) { Guard("OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
}

void Engine::Shutdown() {
  if (shutDown) return;
  // Set first, so the destructor's call does not repeat the quit callbacks after an explicit
  // Shutdown, and later Frame calls return at once.
  shutDown = true;
  CallbackScope callbacks(*this);
  ForEachComponent([](Component* c) { Guard("OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
  if (services) Guard("services quit", [this] { services->OnQuit(); });
}
