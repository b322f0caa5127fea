// The engine facilities the game's later parts call: killing tweens, the UI move, children,
// per-source sounds, the scene front doors, and what happens to completions and timed sequences
// when their scene goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sequencing/Coroutine.h"
#include "platform/sequencing/TweenManager.h"
#include "platform/sequencing/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

// Tweens advance in float steps of 0.1 s, so positions read in mid-flight are compared within this
// margin, while several end positions are compared exactly.
constexpr float kTolerance = 1e-3f;

// A component whose hooks a test fills in.
class Probe : public Component {
 public:
  // An empty hook is skipped, so a test sets only the one it needs, after the scene is loaded and
  // the probe exists.
  std::function<void()> onUpdate;
  std::function<void()> onDestroy;
  int updates = 0;
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

// Scene n holds objects "A" to "D", a probe, a panel with a button child and a label, and two
// sound sources; any scene may add more through the hook.
struct Fixture {
  // Has to be set before LoadScene, because the builder calls it while the scene is being built.
  // It is declared ahead of app, so it is constructed before Options() runs and destroyed after
  // the app whose builder uses it.
  std::function<void(int, Scene&)> extra;
  HeadlessApp app{Options()};

  HeadlessOptions Options() {
    HeadlessOptions o;
    // The builder holds this pointer, so a Fixture must stay where it was constructed. It runs
    // again for each scene loaded, which gives every scene its own fresh "A" to "D".
    o.builder = [this](int index, Scene& scene) {
      for (const char* name : {"A", "B", "C", "D"}) scene.CreateObject(name);
      scene.CreateObject("probe")->AddComponent<Probe>();
      auto panel = scene.CreateObject("panel");
      panel->uiRect = UIRect{{0.0f, 0.0f}, {800.0f, 600.0f}};
      auto button = scene.CreateObject("button");
      button->uiRect = UIRect{{-200.0f, 100.0f}, {200.0f, 80.0f}};
      button->transform.parent = panel.Get();
      button->AddComponent<Button>();
      for (const char* name : {"applauseAs", "clickAs"}) {
        auto source = scene.CreateObject(name)->AddComponent<AudioSource>();
        source->clip = scene.CreateClip(std::string(name) + "Clip");
        // The sound tests time their steps against these 2 s, so a change here shifts when
        // isPlaying is expected to turn false.
        source->clip->length = 2.0f;
      }
      if (extra) extra(index, scene);
    };
    return o;
  }
  Ref<GameObject> Object(const std::string& name) { return app.Find(name); }
  Ref<Probe> GetProbe() { return Object("probe")->GetComponent<Probe>(); }
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tweens

TEST(EngineTweens, KillingOneTweenLeavesTheOthersRunningAndCompletesNothing) {
  Fixture f;
  f.app.LoadScene(0);
  int completedA = 0, completedB = 0, completedC = 0, updatesB = 0;
  Tween a = Tweens::Move(f.Object("A"), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completedA; });
  Tween b = Tweens::Move(f.Object("B"), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completedB; });
  b.OnUpdate([&] { ++updatesB; });
  Tween c = Tweens::Scale(f.Object("C"), {2, 2, 2}, 1.0f).OnComplete([&] { ++completedC; });
  f.app.StepFrames(3, 0.1f);  // made between frames, they play from the next one: 0.3 s
  // A linear move over 1 s has done 0.3 of its way: 10 * 0.3 = 3. The kill below has to freeze B
  // at this x.
  EXPECT_NEAR(f.Object("B")->transform.position.x, 3.0f, kTolerance);
  ASSERT_TRUE(b.IsPlaying());

  b.Kill();
  int updatesAtKill = updatesB;
  EXPECT_FALSE(b.IsPlaying());
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_TRUE(c.IsPlaying());
  b.Kill();  // twice: nothing more
  // Together with the first 0.3 s this makes 1.5 s, past the 1 s that all three tweens were given,
  // so B's missing completion comes from the kill and not from too short a run.
  f.app.StepFrames(12, 0.1f);

  EXPECT_EQ(completedA, 1);
  EXPECT_EQ(completedC, 1);
  EXPECT_EQ(completedB, 0) << "a killed tween completes nothing";
  EXPECT_EQ(updatesB, updatesAtKill) << "nor runs its update callback again";
  EXPECT_NEAR(f.Object("B")->transform.position.x, 3.0f, kTolerance) << "it stays where it stood";
  EXPECT_EQ(f.Object("A")->transform.position.x, 10.0f);
  EXPECT_FALSE(a.IsPlaying()) << "a completed tween plays no more";
  EXPECT_FALSE(Tween().IsPlaying()) << "a handle of none";
  a.Kill();  // a completed tween: nothing happens
  EXPECT_TRUE(f.app.Errors().empty());
}

TEST(EngineTweens, KillByTargetStopsThatObjectsTweensEvenInASequenceWhichGoesOn) {
  Fixture f;
  f.app.LoadScene(0);
  int sequenceDone = 0, moveDone = 0, rotateDone = 0, otherDone = 0;
  Tweens::Move(f.Object("A"), {5, 0, 0}, 1.0f).OnComplete([&] { ++moveDone; });
  Tweens::Rotate(f.Object("A"), {0, 90, 0}, 1.0f).OnComplete([&] { ++rotateDone; });
  Tween other = Tweens::Move(f.Object("B"), {5, 0, 0}, 1.0f).OnComplete([&] { ++otherDone; });
  // This scale lasts 0.5 s and is still running at the kill after 0.3 s, so A has a live tween
  // inside a sequence as well as two standalone ones.
  Tween inSequence = Tweens::Scale(f.Object("A"), {3, 3, 3}, 0.5f);
  Tween after = Tweens::Move(f.Object("C"), {1, 1, 1}, 0.5f);
  Tweens::NewSequence().Append(inSequence).Append(after).OnComplete([&] { ++sequenceDone; });
  f.app.StepFrames(3, 0.1f);

  // The count is the move, the rotation and the scale; a tween owned by a sequence is counted and
  // stopped like the others.
  EXPECT_EQ(Tweens::Kill(f.Object("A")), 3);
  EXPECT_FALSE(Tweens::IsTweening(f.Object("A")));
  EXPECT_FALSE(inSequence.IsPlaying());
  EXPECT_EQ(Tweens::Kill(f.Object("A")), 0) << "nothing left to kill";
  // Another 1.5 s is enough for C's 0.5 s step to follow the killed one and for the sequence to
  // complete.
  f.app.StepFrames(15, 0.1f);

  EXPECT_EQ(moveDone + rotateDone, 0);
  EXPECT_EQ(otherDone, 1);
  EXPECT_EQ(f.Object("C")->transform.position, Vector3(1, 1, 1)) << "the sequence went on without the killed step";
  EXPECT_EQ(sequenceDone, 1);
  EXPECT_FALSE(other.IsPlaying());
}

TEST(EngineTweens, KilledSequenceRunsNoLaterStepCallbackOrCompletion) {
  Fixture f;
  f.app.LoadScene(0);
  int calls = 0, done = 0;
  // The kill comes at 0.3 s, inside the first step of 0.5 s, so the callback, the second move and
  // the completion all still lie ahead. The 1.5 s run afterwards would reach each of them if the
  // sequence were alive.
  TweenSequence s = Tweens::NewSequence()
                        .Append(Tweens::Move(f.Object("A"), {1, 0, 0}, 0.5f))
                        .AppendCallback([&] { ++calls; })
                        .Append(Tweens::Move(f.Object("B"), {1, 0, 0}, 0.5f))
                        .OnComplete([&] { ++done; });
  f.app.StepFrames(3, 0.1f);
  ASSERT_TRUE(s.IsPlaying());
  s.Kill();
  EXPECT_FALSE(s.IsPlaying());
  f.app.StepFrames(15, 0.1f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(f.Object("B")->transform.position, Vector3()) << "its later tween never started";
  // The manager must hold nothing any more, neither the sequence nor the tweens that were appended
  // to it.
  EXPECT_EQ(f.app.engine().Tweens().LiveCount(), 0);
}

TEST(EngineTweens, PlayingCoversDelayFrozenTimeAndAKillFromInsideACallback) {
  Fixture f;
  f.app.LoadScene(0);
  // It needs 1.2 s of scaled time, delay included. It gets 0.3 s before the freeze, nothing from
  // the 30 frozen frames and 1.2 s afterwards, so it ends only in the last run.
  Tween delayed = Tweens::Move(f.Object("A"), {1, 0, 0}, 0.2f).SetDelay(1.0f);
  Tween victim = Tweens::Move(f.Object("C"), {1, 0, 0}, 1.0f);
  Tween killer = Tweens::Move(f.Object("B"), {1, 0, 0}, 1.0f);
  // The pause panel's race: a callback kills another tween and its own tween while tweens run.
  int killerUpdates = 0;
  // Both kills happen while the manager is going through its tweens, so it has to cope with
  // entries ending under it. The count stays at 1 over three frames because a killed tween's
  // update callback is not run again.
  killer.OnUpdate([&] {
    ++killerUpdates;
    victim.Kill();
    killer.Kill();
  });
  f.app.StepFrames(3, 0.1f);
  EXPECT_EQ(killerUpdates, 1);
  EXPECT_FALSE(victim.IsPlaying());
  EXPECT_FALSE(killer.IsPlaying());
  EXPECT_TRUE(delayed.IsPlaying()) << "waiting out its delay counts as playing";
  Time::SetTimeScale(0.0f);
  f.app.StepFrames(30, 0.1f);
  EXPECT_TRUE(delayed.IsPlaying()) << "frozen, not ended";
  Time::SetTimeScale(1.0f);
  f.app.StepFrames(12, 0.1f);
  EXPECT_FALSE(delayed.IsPlaying());
  EXPECT_TRUE(f.app.Errors().empty());
}

TEST(EngineTweens, UiMoveTweenMovesWhatTheCanvasReports) {
  Fixture f;
  f.app.LoadScene(0);
  // Canvas positions are offsets from the screen's centre at (960, 540), and a child's rectangle
  // is an offset from its parent's. With the panel at (0, 0) the button stands at 960 - 200 = 760
  // and 540 + 100 = 640.
  auto button = f.Object("button");
  auto panel = f.Object("panel");
  // 1920 x 1080 screen, canvas origin at the centre: the button at (-200, 100) in the panel.
  ExpectNear(f.app.ScreenPointOfObject(button), {760.0f, 640.0f}, "at the start");

  // The pager's slide: put the page at x + 800 at once, then tween back to x.
  button->uiRect->center.x += 800.0f;
  ExpectNear(f.app.ScreenPointOfObject(button), {1560.0f, 640.0f}, "moved at once");
  Tween slide = Tweens::MoveUI(button, {-200.0f, 100.0f}, 1.0f).SetEase(Ease::Linear);
  // The slide runs from x 600 to x -200, so half way the canvas x is 200 and the screen x is 960 +
  // 200 = 1160.
  f.app.StepFrames(5, 0.1f);  // 0.5 s played
  ExpectNear(f.app.ScreenPointOfObject(button), {1160.0f, 640.0f}, "half way");
  f.app.StepFrames(5, 0.1f);
  EXPECT_FALSE(slide.IsPlaying());
  EXPECT_EQ(button->uiRect->center, Vector2(-200.0f, 100.0f)) << "exactly on the target";
  ExpectNear(f.app.ScreenPointOfObject(button), {760.0f, 640.0f}, "back");

  // Within a scaled, moving parent the rectangle stays relative to the parent.
  panel->transform.localScale = {0.5f, 0.5f, 1.0f};
  // The panel's scale of 0.5 shrinks the button's offset from (-200, 100) to (-100, 50), while the
  // move shifts the panel by 100. The button's own rectangle is not touched; only its parent's
  // scale and position change where it is drawn.
  Tweens::MoveUI(panel, {100.0f, 0.0f}, 0.2f);
  f.app.StepFrames(4, 0.1f);
  ExpectNear(f.app.ScreenPointOfObject(button), {960.0f + 100.0f - 100.0f, 540.0f + 50.0f}, "with its parent");

  // A world move of a UI element does not move what the canvas draws; a UI move needs a rectangle.
  Tweens::Move(button, {500, 500, 0}, 0.1f);
  f.app.StepFrames(3, 0.1f);
  ExpectNear(f.app.ScreenPointOfObject(button), {960.0f, 590.0f}, "Move writes transform.position only");
  // "A" has no uiRect, so the call itself throws and no tween is created to fail in a later frame.
  EXPECT_THROW(Tweens::MoveUI(f.Object("A"), {1, 1}, 1.0f), InvalidOperationException);
}

// ---------------------------------------------------------------------------------------------
// Children

TEST(EngineChildren, ChildListFollowsTheParentAndRefusesLoops) {
  Fixture f;
  f.app.LoadScene(0);
  auto a = f.Object("A"), b = f.Object("B"), c = f.Object("C"), d = f.Object("D");
  // Assigning transform.parent and calling SetParent are two ways to the same result: both add the
  // child at the end of the parent's list, which is why b comes at index 0 and c at index 1.
  b->transform.parent = a.Get();
  c->SetParent(a);
  ASSERT_EQ(a->ChildCount(), 2);
  EXPECT_EQ(a->GetChild(0), b);
  EXPECT_EQ(a->GetChild(1), c);
  EXPECT_THROW(a->GetChild(2), ArgumentOutOfRangeException);
  EXPECT_THROW(a->GetChild(-1), ArgumentOutOfRangeException);

  // Giving b a new parent also takes it out of a's list, so a move needs no separate detaching and
  // an object is never listed under two parents.
  b->transform.parent = d.Get();  // moves
  EXPECT_EQ(a->ChildCount(), 1);
  EXPECT_EQ(d->ChildCount(), 1);
  EXPECT_EQ(b->transform.parent.Get(), d.Get());
  c->transform.parent = nullptr;
  EXPECT_EQ(a->ChildCount(), 0);

  // The chain is now a, then d, then b. Putting a under b would close it into a loop, and a walk
  // such as Subtree would find no end.
  d->transform.parent = a.Get();
  EXPECT_THROW(a->SetParent(b), InvalidOperationException) << "b lies below a";
  EXPECT_THROW(a->transform.parent = a.Get(), InvalidOperationException);
  EXPECT_EQ(a->transform.parent.Get(), nullptr) << "a refused parent changes nothing";

  std::vector<std::string> order;
  // Subtree starts with the object itself and lists a parent before its children, so the expected
  // order follows the chain A, D, B.
  for (GameObject* o : a->Subtree()) order.push_back(o->name);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "D", "B"}));

  // A copied transform is a snapshot that changes no child list.
  Transform copy = b->transform;
  // The copy is no longer tied to b: writing its parent neither adds a child to c nor takes b away
  // from d.
  copy.parent = c.Get();
  EXPECT_EQ(c->ChildCount(), 0);
  EXPECT_EQ(d->ChildCount(), 1);
}

// Two overlapping panels, each a blocking picture with a button at the same point: the canvas
// draws and touches in hierarchy order, not creation order, and a sibling moved last comes on top.
TEST(EngineChildren, CanvasDrawsAndTouchesInHierarchyOrderAndSiblingMovesChangeIt) {
  Fixture f;
  std::vector<std::string> clicks;
  f.extra = [&clicks](int, Scene& scene) {
    auto first = scene.CreateObject("first");
    auto second = scene.CreateObject("second");
    // Both panels have the same centre and size, so whichever is drawn later covers the other
    // together with its button. A tap at that point therefore tells which panel is on top.
    for (auto panel : {first, second}) {
      panel->uiRect = UIRect{{600.0f, 0.0f}, {300.0f, 300.0f}};
      panel->AddComponent<Image>();
    }
    // Created after both panels, but a child of the first: drawn before the second panel.
    auto late = scene.CreateObject("firstBtn");
    late->uiRect = UIRect{{0.0f, 0.0f}, {100.0f, 100.0f}};
    late->transform.parent = first.Get();
    late->AddComponent<Button>()->onClick = [&clicks] { clicks.push_back("firstBtn"); };
    auto other = scene.CreateObject("secondBtn");
    other->uiRect = UIRect{{0.0f, 0.0f}, {100.0f, 100.0f}};
    other->transform.parent = second.Get();
    other->AddComponent<Button>()->onClick = [&clicks] { clicks.push_back("secondBtn"); };
  };
  f.app.LoadScene(0);
  auto names = [&f] {
    std::vector<std::string> out;
    // The fixture's own "panel" and "button" match none of these conditions, so the compared order
    // holds just the four objects made here.
    for (GameObject* o : Canvas::DrawOrder(*f.app.engine().ActiveScene()))
      if (o->name.ends_with("Btn") || o->name == "first" || o->name == "second") out.push_back(o->name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"first", "firstBtn", "second", "secondBtn"}));
  Vector2 point = Canvas::CanvasToScreen({600.0f, 0.0f});
  f.app.Tap(point);
  f.app.Step(0.02f);
  EXPECT_EQ(clicks, (std::vector<std::string>{"secondBtn"})) << "the later sibling's button is on top";

  // Moving a panel takes its button along, since the order is worked out through the hierarchy:
  // the whole pair "first", "firstBtn" now follows the pair of "second".
  f.Object("first")->SetAsLastSibling();
  EXPECT_EQ(names(), (std::vector<std::string>{"second", "secondBtn", "first", "firstBtn"}));
  f.app.Tap(point);
  f.app.Step(0.02f);
  EXPECT_EQ(clicks.back(), "firstBtn");

  // With "first" back at the front of the order, "second" is drawn over it again and its button
  // gets the next tap.
  f.Object("first")->SetAsFirstSibling();
  f.Object("secondBtn")->SetAsFirstSibling();  // alone under its parent: nothing moves
  f.app.Tap(point);
  f.app.Step(0.02f);
  EXPECT_EQ(clicks.back(), "secondBtn");
  EXPECT_EQ(names().front(), "first");
}

TEST(EngineChildren, ComponentInChildrenIsFoundDepthFirstInactiveIncludedUnlessAsked) {
  Fixture f;
  f.extra = [](int, Scene& scene) {
    auto toggle = scene.CreateObject("gameSpeedFastToggle");
    toggle->uiRect = UIRect{};
    toggle->AddComponent<Toggle>();
    auto background = scene.CreateObject("Background");
    background->transform.parent = toggle.Get();
    auto checkmark = scene.CreateObject("Checkmark");
    checkmark->transform.parent = background.Get();
    checkmark->AddComponent<Text>()->text = "deep";
    auto label = scene.CreateObject("Label");
    label->transform.parent = toggle.Get();
    label->AddComponent<Text>()->text = "label";
  };
  f.app.LoadScene(0);
  auto toggle = f.Object("gameSpeedFastToggle");
  EXPECT_EQ(toggle->GetComponentInChildren<Toggle>().Get(), toggle->GetComponent<Toggle>().Get())
      << "the object itself first";
  ASSERT_TRUE(toggle->GetComponentInChildren<Text>());
  // "deep" lies two levels down, under Background and Checkmark, while Label is a direct child. A
  // search level by level would return "label" instead.
  EXPECT_EQ(toggle->GetComponentInChildren<Text>()->text, "deep") << "depth first: the first child's subtree first";

  f.Object("Background")->SetActive(false);
  EXPECT_EQ(toggle->GetComponentInChildren<Text>()->text, "deep") << "inactive objects are searched by default";
  // Only Background was switched off, not Checkmark itself. The search for active objects still
  // passes over Checkmark, because an inactive parent rules out everything below it.
  EXPECT_EQ(toggle->GetComponentInChildren<Text>(false)->text, "label") << "unless the call asks for active ones";
  f.Object("Label")->SetActive(false);
  EXPECT_FALSE(toggle->GetComponentInChildren<Text>(false));
  toggle->SetActive(false);
  EXPECT_FALSE(toggle->GetComponentInChildren<Toggle>(false)) << "an inactive start object finds nothing";
  EXPECT_FALSE(toggle->GetComponentInChildren<Button>());
}

TEST(EngineChildren, KeptObjectTakesItsSubtreeAcrossALoadAndParentsLeaveCleanly) {
  Fixture f;
  f.extra = [](int index, Scene& scene) {
    // Only scene 0 builds these objects, so after scene 1 is loaded a "kept" that is found must be
    // the one carried over, not a fresh copy.
    if (index != 0) return;
    auto holder = scene.CreateObject("holder");
    auto kept = scene.CreateObject("kept");
    kept->transform.parent = holder.Get();
    auto child = scene.CreateObject("keptChild");
    child->transform.parent = kept.Get();
    // The object is still a child of "holder" at this point. It has to be detached, because
    // "holder" belongs to the scene and goes with it.
    SceneManager::DontDestroyOnLoad(kept);
  };
  f.app.LoadScene(0);
  auto kept = SceneManager::FindPersistent("kept");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->transform.parent.Get(), nullptr) << "a kept object leaves its parent";
  EXPECT_EQ(f.Object("holder")->ChildCount(), 0);
  ASSERT_TRUE(SceneManager::FindPersistent("keptChild")) << "its children come along";

  // A child of a scene object that stays persistent loses its parent when the scene goes.
  auto stray = SceneManager::FindPersistent("keptChild");
  // This hangs a persistent object under a scene object, the reverse of the case above. When the
  // load destroys "A", the parent pointer must be cleared or it would point at a destroyed object.
  // The child does not return to "kept", whose count therefore stays 0.
  stray->transform.parent = f.Object("A").Get();
  f.app.LoadScene(1);
  EXPECT_EQ(stray->transform.parent.Get(), nullptr);
  EXPECT_EQ(kept->ChildCount(), 0);
  EXPECT_TRUE(SceneManager::FindPersistent("kept"));
  EXPECT_FALSE(SceneManager::FindPersistent("holder"));
}

// ---------------------------------------------------------------------------------------------
// Sounds

TEST(EngineAudio, EachSourceStopsOnlyItsOwnSoundAndSaysWhetherItPlays) {
  Fixture f;
  f.app.LoadScene(0);
  auto applause = f.Object("applauseAs")->GetComponent<AudioSource>();
  auto click = f.Object("clickAs")->GetComponent<AudioSource>();
  EXPECT_FALSE(applause->isPlaying());
  applause->Play();
  click->Play();
  f.app.Step(0.1f);
  EXPECT_TRUE(applause->isPlaying());
  EXPECT_TRUE(click->isPlaying());

  applause->Stop();
  EXPECT_FALSE(applause->isPlaying());
  EXPECT_TRUE(click->isPlaying()) << "stopping one source leaves the other playing";
  // SoundsPlaying holds only what can be heard now, so the stopped applause is gone from it.
  ASSERT_EQ(f.app.SoundsPlaying().size(), 1u);
  EXPECT_EQ(f.app.SoundsPlaying()[0].source, "clickAs");

  // SoundsPlayed is a log in starting order. A stopped sound stays in it, so both entries are
  // still there.
  ASSERT_EQ(f.app.SoundsPlayed().size(), 2u);
  EXPECT_EQ(f.app.SoundsPlayed()[0].source, "applauseAs");
  EXPECT_EQ(f.app.SoundsPlayed()[0].clip, "applauseAsClip");
  EXPECT_EQ(f.app.SoundsPlayedBy("clickAs").size(), 1u);

  // The clip's length (2 s) on the unscaled clock: a time scale of 0 does not hold a sound.
  Time::SetTimeScale(0.0f);
  // The click has already played for 0.1 s, so this brings it to 1.9 s, just short of its clip's 2
  // s. The next 0.2 s takes it to 2.1 s and past the end.
  f.app.RunFor(1.8f, 0.1f);
  EXPECT_TRUE(click->isPlaying());
  f.app.RunFor(0.2f, 0.1f);
  EXPECT_FALSE(click->isPlaying()) << "ended after its clip's length";
  Time::SetTimeScale(1.0f);
}

TEST(EngineAudio, PlayStartsTheClipOverOneShotsOverlapAndTheSceneTakesItsSoundsAlong) {
  Fixture f;
  f.app.LoadScene(0);
  auto applause = f.Object("applauseAs")->GetComponent<AudioSource>();
  applause->Play();
  f.app.RunFor(1.0f, 0.1f);
  applause->Play();  // starts over: the first play ends now
  applause->PlayOneShot(applause->clip, 0.8f);
  // Three entries are logged: the first Play, the restart and the one-shot. The restart ended
  // entry 0, while the one-shot ended nothing, so two sounds are left playing.
  auto& played = f.app.SoundsPlayed();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_TRUE(played[0].stoppedAt.has_value());
  EXPECT_FLOAT_EQ(played[2].volume, 0.8f);
  EXPECT_EQ(f.app.SoundsPlaying().size(), 2u);
  // This is 2.5 s after the first Play but only 1.5 s after the restart, so the 2 s clip can still
  // be running only because it was started over.
  f.app.RunFor(1.5f, 0.1f);
  EXPECT_TRUE(applause->isPlaying());

  // The new one-shot has its full 2 s ahead of it, so the silence after the load must come from
  // the unload and not from a clip running out.
  applause->PlayOneShot(applause->clip);
  f.app.LoadScene(1);
  EXPECT_TRUE(f.app.SoundsPlaying().empty()) << "a source's sounds go with its scene";
}

// ---------------------------------------------------------------------------------------------
// Completions and timed sequences of a scene that goes

namespace {
// The coroutine keeps the reference and not the number, so the variable counted in must still
// exist whenever the coroutine is resumed.
Coroutine WaitThenCount(float seconds, int& counter) {
  co_await WaitSeconds(seconds);
  ++counter;
}
// Asking for a load does not end the coroutine: it runs on to its next co_await. Only there can
// the unload drop it, so "after" shows whether it was wrongly resumed once its scene had gone.
Coroutine LoadThenGoOn(int& before, int& after) {
  co_await NextFrame();
  ++before;
  SceneManager::LoadScene(1);
  co_await NextFrame();
  ++after;
}
// The loop has no end of its own and stops only when the coroutine is dropped or stopped, so the
// counter equals the number of frames in which it was resumed.
Coroutine CountEachFrame(int& counter) {
  for (;;) {
    co_await NextFrame();
    ++counter;
  }
}
}  // namespace

TEST(EngineUnload, CompletionsAndTimedSequencesOfAnUnloadedSceneAreDroppedWithoutAnError) {
  Fixture f;
  f.app.LoadScene(0);
  int sequenceSteps = 0, tweenDone = 0, valueDone = 0, sequenceDone = 0;
  auto probe = f.GetProbe();
  // Four kinds of timed work start here, all due at 1 s: a coroutine, an object's tween, a value
  // tween and a sequence. The scene is unloaded at 0.5 s, while every one of them is pending.
  probe->StartCoroutine(WaitThenCount(1.0f, sequenceSteps));
  Tweens::Move(f.Object("A"), {1, 0, 0}, 1.0f).OnComplete([&] { ++tweenDone; });
  // This tween works through a getter and a setter and names no object, so dropping it cannot
  // depend on a target being destroyed.
  Tweens::Value([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).OnComplete([&] { ++valueDone; });
  Tweens::NewSequence().AppendInterval(1.0f).OnComplete([&] { ++sequenceDone; });
  f.app.RunFor(0.5f, 0.1f);

  SceneManager::LoadScene(2);
  f.app.Step(0.1f);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
  // The counts must be 0 right after the frame that loads scene 2. The 2 s run further down then
  // shows that no completion arrives late.
  EXPECT_EQ(f.app.engine().Coroutines().RunningCount(), 0);
  EXPECT_EQ(f.app.engine().Tweens().LiveCount(), 0);
  f.app.RunFor(2.0f, 0.1f);
  EXPECT_EQ(sequenceSteps, 0);
  EXPECT_EQ(tweenDone + valueDone + sequenceDone, 0);
  EXPECT_TRUE(f.app.Errors().empty());
}

TEST(EngineUnload, LoadAskedInTheMiddleOfTheResumeLoopWaitsForTheFramesEnd) {
  Fixture f;
  f.app.LoadScene(0);
  int before = 0, after = 0, sameFrame = 0, endOfFrame = 0;
  auto probe = f.GetProbe();
  // The order of these starts matters: the coroutine that asks for the load comes first, so the
  // one after it is resumed in the same pass with the request already made.
  probe->StartCoroutine(LoadThenGoOn(before, after));
  probe->StartCoroutine(CountEachFrame(sameFrame));
  // The counter is passed as a parameter and not captured. Parameters are copied into the
  // coroutine's frame, whereas captures live in the lambda object, a temporary that is gone after
  // this statement, while the coroutine goes on.
  probe->StartCoroutine([](int& n) -> Coroutine {
    for (;;) {
      co_await EndOfFrame();
      ++n;
    }
  }(endOfFrame));
  f.app.Step(0.1f);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(sameFrame, 1) << "a later sequence in the same pass still runs: its scene is there until the frame ends";
  EXPECT_EQ(endOfFrame, 1) << "so do the end-of-frame waits";
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1) << "loaded at the frame's end";
  // Scene 0 took all three coroutines with it, so five more frames leave every counter where the
  // first frame put it.
  f.app.StepFrames(5, 0.1f);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(sameFrame, 1);
  EXPECT_EQ(endOfFrame, 1);
  EXPECT_TRUE(f.app.Errors().empty());
}

TEST(EngineUnload, LoadingAtOnceFromInsideACallbackIsRefusedAndLogged) {
  Fixture f;
  f.app.LoadScene(0);
  Engine& engine = f.app.engine();
  // Unlike SceneManager::LoadScene, which waits for the frame's end, LoadSceneNow would replace
  // the scene at once and destroy the probe while its own Update is still running.
  f.GetProbe()->onUpdate = [&engine] { engine.LoadSceneNow(1); };
  f.app.Step(0.1f);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0) << "the scene under the running callback stays";
  ASSERT_FALSE(f.app.Errors().empty());
  EXPECT_NE(f.app.Errors()[0].find("cannot be loaded while callbacks run"), std::string::npos) << f.app.Errors()[0];
}

TEST(EngineUnload, WhatADestroyCallbackStartsGoesWithTheScene) {
  Fixture f;
  f.app.LoadScene(0);
  int steps = 0, done = 0;
  auto probe = f.GetProbe();
  auto a = f.Object("A");
  // The hook runs during the unload, so the coroutine and the tween start on objects that are
  // already going away. Both would be due after 0.1 s, well within the 1 s run below, if the sweep
  // of the old scene's work missed them.
  probe->onDestroy = [probe, a, &steps, &done] {
    probe->StartCoroutine(WaitThenCount(0.1f, steps));
    Tweens::Move(a, {1, 0, 0}, 0.1f).OnComplete([&done] { ++done; });
  };
  f.app.LoadScene(1);
  f.app.RunFor(1.0f, 0.1f);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(f.app.engine().Coroutines().RunningCount(), 0);
  EXPECT_TRUE(f.app.Errors().empty());
}

TEST(EngineUnload, PersistentObjectsStandaloneTweensGoOnAcrossALoad) {
  Fixture f;
  f.extra = [](int index, Scene& scene) {
    // Only scene 0 creates the banner, so loading scene 1 does not bring a second one.
    if (index == 0) SceneManager::DontDestroyOnLoad(scene.CreateObject("banner"));
  };
  f.app.LoadScene(0);
  auto banner = SceneManager::FindPersistent("banner");
  int done = 0, sequenceDone = 0;
  Tween slide = Tweens::Move(banner, {0, 300, 0}, 1.0f).OnComplete([&] { ++done; });
  // It has the same object and the same length as the slide, so the wrapping in a sequence is the
  // only reason why one completes and the other does not.
  Tweens::NewSequence().Append(Tweens::Scale(banner, {2, 2, 2}, 1.0f)).OnComplete([&] { ++sequenceDone; });
  f.app.RunFor(0.3f, 0.1f);
  f.app.LoadScene(1);
  EXPECT_TRUE(slide.IsPlaying()) << "a persistent object's own tween survives the unload";
  // With the 0.3 s from before the load this makes 1.3 s. The slide can finish its 1 s only if it
  // kept its progress or ran on from there without being dropped.
  f.app.RunFor(1.0f, 0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(banner->transform.position, Vector3(0, 300, 0));
  EXPECT_EQ(sequenceDone, 0) << "a sequence has no target: it goes with the scene";
  EXPECT_TRUE(f.app.Errors().empty());
}

TEST(EngineUnload, ASequenceThatStopsItselfFromItsConditionIsSweptSafely) {
  Fixture f;
  f.app.LoadScene(0);
  auto probe = f.GetProbe();
  int later = 0, started = 0;
  // The handle gets its value only when StartCoroutine returns, so the coroutine receives a
  // pointer to it and reads it later, when the condition is asked.
  CoroutineHandle self;
  self = probe->StartCoroutine([](Component* owner, CoroutineHandle* handle, int* startedCount) -> Coroutine {
    // The condition changes the list of coroutines while the engine is going through it: one entry
    // is stopped and another added. Its true would normally resume the waiting coroutine, but that
    // one has been stopped by then.
    co_await WaitUntil([owner, handle, startedCount] {
      owner->StopCoroutine(*handle);
      // The started coroutine counts once and ends. If the condition were asked again in a later
      // frame, another one would start and the count would go beyond 1.
      owner->StartCoroutine([](int* n) -> Coroutine {
        ++*n;
        co_return;
      }(startedCount));
      return true;
    });
  }(probe.Get(), &self, &started));
  probe->StartCoroutine(CountEachFrame(later));
  f.app.StepFrames(3, 0.1f);
  EXPECT_EQ(started, 1) << "the condition stopped its own sequence: it is asked no more";
  EXPECT_EQ(later, 3) << "the next sequence in the list was not skipped";
  EXPECT_TRUE(f.app.Errors().empty());
}

// ---------------------------------------------------------------------------------------------
// Front doors and small helpers

TEST(EngineFrontDoors, ScenesLoadByIndexAtTheFramesEndOrInTheBackgroundAndAddressesOpen) {
  Fixture f;
  // Before the first load there is no active scene, and the index says so with -1.
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), -1);
  f.app.LoadScene(0);
  SceneManager::LoadScene(1);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0) << "not before the frame's end";
  f.app.Step();
  EXPECT_EQ(f.app.ActiveSceneIndex(), 1);

  // The returned object is polled by its owner. The first step raises progress while scene 1 stays
  // active; the second finishes the load and makes scene 2 the active one.
  auto load = SceneManager::LoadSceneAsync(2);
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(load->progress, 0.0f);
  f.app.Step();
  EXPECT_EQ(f.app.ActiveSceneIndex(), 1) << "the asking scene runs on while the load goes";
  EXPECT_GT(load->progress, 0.0f);
  f.app.Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(load->progress, 1.0f);
  EXPECT_EQ(f.app.ActiveSceneIndex(), 2);

  // The headless app records the address, which lets the test read back exactly what was asked
  // for.
  Application::OpenURL("market://details?id=com.example.okey");
  EXPECT_EQ(f.app.UrlsOpened(), (std::vector<std::string>{"market://details?id=com.example.okey"}));
}

TEST(EngineFrontDoors, ListReverses) {
  List<int> list{1, 2, 3, 4};
  list.Reverse();
  EXPECT_EQ(list.Items(), (std::vector<int>{4, 3, 2, 1}));
  List<int> empty;
  empty.Reverse();
  EXPECT_TRUE(empty.Empty());
  // The standings: a stable sort by points ascending, reversed, runs from most to fewest.
  List<std::pair<int, int>> seats{{1, 5}, {2, 9}, {3, 5}};
  // The ascending sort gives seats 1, 3, 2, with the two seats on 5 points in their original
  // order. Reversing the list turns the tie round as well, so seat 3 ends up ahead of seat 1.
  seats.StableSort([](auto& a, auto& b) { return a.second < b.second; });
  seats.Reverse();
  EXPECT_EQ(seats[0].first, 2);
  EXPECT_EQ(seats[1].first, 3);
  EXPECT_EQ(seats[2].first, 1);
}
