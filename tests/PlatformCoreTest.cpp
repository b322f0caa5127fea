/*
 * Checks the engine layer under the game on small scenes made in the tests: checked references and
 * lists, component callbacks, scene loads, coroutines, camera projection, ray casts, touches,
 * random numbers and the error reporter. A scene builder passed in the options creates the objects
 * when LoadScene runs, and the test then steps frames and reads back the state. Several checks
 * depend on the exact frame in which something happens, so the number of steps between them
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sequencing/Coroutine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/world/Camera.h"
#include "platform/world/Input.h"
#include "platform/world/Physics.h"

namespace {

// Counts its callbacks and records how far its coroutines get. The scene's instance registers
// itself in the static counter, which is how the tests reach it.
class Counter : public Component {
 public:
  int awakes = 0, updates = 0, lateUpdates = 0;
  std::vector<std::string> steps;
  static inline Ref<Counter> counter;
  void Awake() override {
    RegisterSingleton(counter);
    ++awakes;
  }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }

  // Passes through three kinds of wait and logs after each, so the steps list shows in which frame
  // each wait ended.
  Coroutine Sequence(float wait) {
    steps.push_back("start");
    co_await WaitSeconds(wait);
    steps.push_back("waited");
    co_await NextFrame();
    steps.push_back("next frame");
    co_await EndOfFrame();
    steps.push_back("end of frame");
  }
  // Throws after its first wait, so the exception arises in a later frame and not inside the
  // StartCoroutine call.
  Coroutine Failing() {
    co_await NextFrame();
    throw ArgumentOutOfRangeException("bad step");
  }
};

// The camera stands at z -10 and looks along positive z, so objects near the origin are in front
// of it.
void CameraScene(int, Scene& scene) {
  auto cam = scene.CreateObject("Main Camera", "MainCamera");
  cam->transform.position = {0.0f, 0.0f, -10.0f};
  cam->AddComponent<Camera>();
  auto counter = scene.CreateObject("counter");
  counter->AddComponent<Counter>();
}

HeadlessOptions Options(SceneBuilder builder = CameraScene) {
  HeadlessOptions o;
  o.builder = std::move(builder);
  return o;
}

}  // namespace

TEST(PlatformCore, CheckedReferencesAndListsThrowInsteadOfCrashing) {
  Ref<GameObject> empty;
  EXPECT_THROW(empty->name, NullReferenceException);
  StoneList list;
  EXPECT_THROW(list[0], ArgumentOutOfRangeException);
  EXPECT_THROW(list.RemoveAt(-1), ArgumentOutOfRangeException);
  // In an empty list even index 1, one past the end position, is refused.
  EXPECT_THROW(list.Insert(1, nullptr), ArgumentOutOfRangeException);
  try {
    list[3];
  } catch (const GameException& e) {
    EXPECT_NE(e.FullText().find("ArgumentOutOfRangeException"), std::string::npos);
    EXPECT_NE(e.FullText().find("at "), std::string::npos) << "the text names where it was thrown";
  }
}

TEST(PlatformCore, CreationRunsBeforeUpdatesAndSingletonsClearAtUnload) {
  HeadlessApp app(Options());
  app.LoadScene(0);
  ASSERT_TRUE(Counter::counter);
  EXPECT_EQ(Counter::counter->awakes, 1);
  app.StepFrames(3);
  // Three steps give exactly three updates, so LoadScene itself runs none.
  EXPECT_EQ(Counter::counter->updates, 3);
  EXPECT_EQ(Counter::counter->lateUpdates, 3);
  app.engine().RequestSceneLoad(0);
  // A requested load takes two steps: this one unloads the old scene, the next builds the new one
  // and gives it its first update. The new counter therefore starts over at 1.
  app.Step();
  EXPECT_TRUE(Counter::counter.IsNull()) << "the old scene's singleton is cleared, the new one not yet created";
  app.Step();
  ASSERT_TRUE(Counter::counter);
  EXPECT_EQ(Counter::counter->awakes, 1);
  EXPECT_EQ(Counter::counter->updates, 1) << "a fresh component, created before its first update";
}

TEST(PlatformCore, LazySequenceDoesNothingUntilStartedThenWaitsOnScaledTime) {
  HeadlessApp app(Options());
  app.LoadScene(0);
  auto& c = *Counter::counter;
  Coroutine lazy = c.Sequence(0.5f);
  app.StepFrames(3, 0.1f);
  EXPECT_TRUE(c.steps.empty()) << "an unstarted sequence runs nothing";
  // Starting runs the sequence up to its first wait at once, so the first entry is there before a
  // frame has passed.
  c.StartCoroutine(std::move(lazy));
  EXPECT_EQ(c.steps, std::vector<std::string>{"start"});
  app.StepFrames(4, 0.1f);
  EXPECT_EQ(c.steps.size(), 1u) << "0.4 s of 0.5 s";
  app.engine().timeScale = 0.0f;
  app.StepFrames(20, 0.1f);
  EXPECT_EQ(c.steps.size(), 1u) << "time scale 0 freezes the wait";
  // 3 steps before the start, 4 during the wait and 20 while frozen make 27.
  EXPECT_EQ(c.updates, 27) << "per-frame callbacks go on at time scale 0";
  app.engine().timeScale = 1.0f;
  // Supplies the last 0.1 s of the wait. The following step then brings both remaining entries,
  // since the end of a frame comes after its next-frame stage.
  app.Step(0.1f);
  ASSERT_EQ(c.steps.size(), 2u);
  app.Step(0.1f);
  EXPECT_EQ(c.steps, (std::vector<std::string>{"start", "waited", "next frame", "end of frame"}));
}

TEST(PlatformCore, StoppedSequenceEndsAndFailingStepIsLoggedAtTheBoundary) {
  HeadlessApp app(Options());
  app.LoadScene(0);
  auto& c = *Counter::counter;
  auto handle = c.StartCoroutine(c.Sequence(0.2f));
  EXPECT_TRUE(app.engine().Coroutines().IsRunning(handle));
  c.StopCoroutine(handle);
  // 0.5 s is well past the 0.2 s wait, so a sequence that was not really stopped would have added
  // more steps.
  app.StepFrames(5, 0.1f);
  EXPECT_EQ(c.steps.size(), 1u);
  c.StartCoroutine(c.Failing());
  // The step resumes the sequence, which throws; the exception ends up in the app's error list and
  // Step returns normally.
  app.Step();
  ASSERT_FALSE(app.Errors().empty());
  EXPECT_NE(app.Errors().back().find("bad step"), std::string::npos);
  app.Step();
  EXPECT_EQ(app.engine().Coroutines().RunningCount(), 0);
}

TEST(PlatformCore, ScreenToWorldToScreenRoundTrip) {
  HeadlessApp app(Options([](int i, Scene& s) {
    CameraScene(i, s);
    // A tilted and turned camera mixes the axes, so an error that cancels out when looking
    // straight ahead would show.
    s.FindByName("Main Camera")->transform.eulerAngles = {25.0f, -10.0f, 0.0f};
  }));
  app.LoadScene(0);
  auto cam = Camera::main();
  // The third component is the depth in front of the camera; without it a screen point would match
  // a whole line of world points.
  for (Vector3 screen : {Vector3{100, 200, 5}, Vector3{960, 540, 12}, Vector3{1800, 1000, 30}}) {
    Vector3 world = cam->ScreenToWorldPoint(screen);
    Vector3 back = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, screen.x, 0.05f);
    EXPECT_NEAR(back.y, screen.y, 0.05f);
    EXPECT_NEAR(back.z, screen.z, 0.001f);
  }
  // A point straight ahead lands in the middle of the viewport.
  Vector3 ahead = cam->gameObject->transform.position + cam->Forward() * 7.0f;
  Vector3 v = cam->WorldToViewportPoint(ahead);
  EXPECT_NEAR(v.x, 0.5f, 1e-4f);
  EXPECT_NEAR(v.y, 0.5f, 1e-4f);
}

TEST(PlatformCore, RayCastPicksNearestHittableObject) {
  HeadlessApp app(Options([](int i, Scene& s) {
    CameraScene(i, s);
    auto add = [&](const char* name, float z) {
      auto o = s.CreateObject(name);
      o->transform.position = {0.0f, 0.0f, z};
      o->collider = BoxCollider{};
      return o;
    };
    add("far", 5.0f);
    add("near", 1.0f);
    // Both this object and the shrunk one lie nearer to the camera than near does, so either would
    // be hit first if it were not skipped.
    add("inactive", -2.0f)->SetActive(false);
    add("shrunk", -3.0f)->transform.localScale = {0.0f, 0.0f, 0.0f};
    add("twinA", 3.0f);
    add("twinB", 3.0f);
  }));
  app.LoadScene(0);
  auto cam = Camera::main();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({960, 540}), hit));
  EXPECT_EQ(hit.gameObject->name, "near") << "inactive and scale-0 objects are skipped";
  app.Find("near")->SetActive(false);
  // Puts far at the same depth as the twins. It was created before both, so it wins the tie
  // although it was moved there last.
  app.Find("far")->transform.position.z = 3.0f;
  ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({960, 540}), hit));
  EXPECT_EQ(hit.gameObject->name, "far") << "a tie goes to the object created first";
  // A ray near the corner of the screen passes all the boxes by.
  EXPECT_FALSE(Physics::Raycast(cam->ScreenPointToRay({10, 10}), hit));
}

TEST(PlatformCore, TouchPhasesSpanFramesAndClicksReachTheButtonOnTop) {
  int clicks = 0;
  HeadlessApp app(Options([&](int i, Scene& s) {
    CameraScene(i, s);
    auto button = s.CreateObject("button");
    button->uiRect = UIRect{{0, 0}, {200, 100}};
    button->AddComponent<Button>()->onClick = [&] { ++clicks; };
    auto cover = s.CreateObject("cover");
    cover->uiRect = UIRect{{300, 0}, {200, 100}};
    // Covers the button and was created after it, so its scale of 0 is what keeps it from taking
    // the touch.
    auto hidden = s.CreateObject("hiddenPanel");
    hidden->uiRect = UIRect{{0, 0}, {400, 400}};
    hidden->AddComponent<Image>();
    hidden->transform.localScale = {0, 0, 0};
  }));
  app.LoadScene(0);
  Vector2 p = app.ScreenPointOfObject("button");
  EXPECT_NEAR(p.x, 960.0f, 0.01f);
  // Both events are queued before a single step, yet they arrive in two successive frames, so even
  // the quickest tap shows a Began and an Ended phase. In the third frame the touch is gone.
  app.TouchBegan(p);
  app.TouchEnded(p);
  app.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  app.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(clicks, 1) << "a panel scaled to 0 does not block";
  app.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeException);

  app.TouchBegan(p);
  app.Step();
  // Nothing new was queued for the finger, so a held touch reports Stationary in its second frame.
  app.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  // The button is 200 wide, so 500 to the side is well clear of it when the finger lifts.
  app.TouchMoved({p.x + 500, p.y});
  app.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  app.TouchEnded({p.x + 500, p.y});
  app.Step();
  EXPECT_EQ(clicks, 1) << "released away from the button: no click";

  app.Find("hiddenPanel")->transform.localScale = {1, 1, 1};
  app.Tap(p);
  EXPECT_EQ(clicks, 1) << "a panel on top blocks the button under it";

  app.TouchBegan(p, 2);
  app.Step();
  EXPECT_EQ(Input::touchCount(), 2);
}

TEST(PlatformCore, RandomIsSeededAndKeepsItsRanges) {
  Random::InitState(7);
  std::vector<int> first;
  // The upper bound of Int is exclusive: the draws are 3 to 6. Float may return both of its
  // bounds.
  for (int i = 0; i < 50; ++i) first.push_back(Random::Int(3, 7));
  Random::InitState(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Int(3, 7), first[static_cast<std::size_t>(i)]);
  bool sawLow = false, sawHigh = false;
  // With four possible values, 2000 draws make it practically certain that both ends come up.
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Int(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawLow |= v == 3;
    sawHigh |= v == 6;
    float f = Random::Float(0.1f, 0.2f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 0.2f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range gives its lower bound back instead of failing.
  EXPECT_EQ(Random::Int(5, 5), 5);
}

#include "scenes/GameScenes.h"
#include "services/FirebaseSaveError.h"

TEST(PlatformCore, ErrorReporterIsRegisteredFirstAndSurvivesSceneLoads) {
  HeadlessOptions o;
  o.builder = BuildGameScene;
  HeadlessApp app(o);
  app.LoadScene(2);
  ASSERT_TRUE(FirebaseSaveError::firebaseSaveError);
  // Keeps the plain address, so the comparison after the second load shows whether it is still the
  // same object.
  FirebaseSaveError* reporter = FirebaseSaveError::firebaseSaveError.Get();
  app.engine().RequestSceneLoad(2);
  app.StepFrames(2);
  EXPECT_EQ(FirebaseSaveError::firebaseSaveError.Get(), reporter) << "one reporter for the whole run";
  // The second load builds the scene again; a count of 1 shows that no second reporter was left in
  // the persistent scene.
  EXPECT_EQ(app.engine().PersistentScene().ObjectCount(), 1);
  EXPECT_TRUE(app.Errors().empty());
}
