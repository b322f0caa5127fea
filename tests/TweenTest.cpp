/*
 * Drives the tween service through a small engine in fixed frames of 0.1 s and checks values,
 * callbacks and handles at exact points in time. Each test creates tweens through the static
 * Tweens calls, steps the engine, and reads the transforms, labels or logs that the tweens wrote.
 * The expected numbers follow from the frame count, the duration and the curve, so changing the
 * frame step would invalidate nearly all of them. Intermediate values are mostly compared within a
 * tolerance, end values mostly exactly. The scene is rebuilt for every test, so no object state
 * carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Exceptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/sequencing/TweenManager.h"
#include "platform/sequencing/Tweens.h"
#include "platform/ui/Text.h"

namespace {

// Allows for the rounding of summed float frame times. Exact end values are checked with EXPECT_EQ
// instead, because a finished tween must write the given target itself.
constexpr float kTolerance = 1e-4f;

// Counts its per-frame callbacks and runs an optional hook in them.
class FrameCounter : public Component {
 public:
  // The count goes up before the hook runs, so the hook sees 1 in the first frame. The check is
  // needed because calling an empty std::function throws.
  void Update() override {
    ++updates;
    if (hook) hook(updates);
  }
  int updates = 0;
  std::function<void(int)> hook;
};

class TweenTest : public ::testing::Test {
 protected:
  // The builder ignores the scene index and runs at every load, so loading scene 0 again yields
  // new objects with default transforms under the same names.
  TweenTest()
      : engine([](int, Scene& scene) {
          for (const char* name : {"A", "B", "C", "D", "E"}) scene.CreateObject(name);
          scene.CreateObject("Counter")->AddComponent<FrameCounter>();
          scene.CreateObject("Label")->AddComponent<Text>();
        }) {}

  void SetUp() override {
    // The debug lines are shared by the whole process, so errors logged by an earlier test would
    // otherwise count in the tests that inspect them.
    Debug::ClearLines();
    engine.LoadSceneNow(0);
  }

  // Looked up in the active scene at each call, so after a reload it returns the new scene's
  // object, not the old one.
  Ref<GameObject> Object(const char* name) { return engine.ActiveScene()->FindByName(name); }
  Ref<FrameCounter> Counter() { return Object("Counter")->GetComponent<FrameCounter>(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(0.1f);
  }

  Engine engine;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// The progress values come from the curve formulas. Out-quad is 1 - (1 - t)^2, which gives 1 -
// 0.49 = 0.51 at 0.3 and 1 - 0.09 = 0.91 at 0.7. In-out-quad gives 2 * 0.09 = 0.18 and 1 - 2 *
// 0.09 = 0.82, and out-cubic gives 1 - 0.343 = 0.657 and 1 - 0.027 = 0.973.
struct CurveCase {
  const char* name;
  std::optional<Ease> named;           // the tween's own curve, if it names one
  std::optional<Ease> defaultSetting;  // the service's default, if the case changes it
  float at3;                           // eased progress after 0.3 s of a 1 s tween
  float at7;                           // ... and after 0.7 s
};

TEST_F(TweenTest, MoveFollowsItsCurveFrameByFrameAndEndsExactlyOnTarget) {
  const CurveCase cases[] = {
      {"linear", Ease::Linear, std::nullopt, 0.3f, 0.7f},
      {"named out-quad", Ease::OutQuad, std::nullopt, 0.51f, 0.91f},
      {"no curve uses the out-quad default", std::nullopt, std::nullopt, 0.51f, 0.91f},
      {"no curve uses a changed default", std::nullopt, Ease::Linear, 0.3f, 0.7f},
      {"in-quad", Ease::InQuad, std::nullopt, 0.09f, 0.49f},
      {"in-out-quad", Ease::InOutQuad, std::nullopt, 0.18f, 0.82f},
      {"out-cubic", Ease::OutCubic, std::nullopt, 0.657f, 0.973f},
  };
  // Has to come before the loop, which changes the default from its first case on.
  EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad) << "default curve of a fresh service";
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set in every case, so the linear default of the fourth case does not leak into the later
    // ones.
    Tweens::SetDefaultEase(c.defaultSetting.value_or(Ease::OutQuad));
    Ref<GameObject> a = Object("A");
    a->transform.position = {0.0f, 2.0f, 0.0f};
    // Start and target share y = 2, so y must hold still while x and z move. With out-quad, x is
    // 5.1 and z is -2.04 after 0.3 s.
    const Vector3 to{10.0f, 2.0f, -4.0f};
    Tween tween = Tweens::Move(a, to, 1.0f);
    if (c.named) tween.SetEase(*c.named);

    EXPECT_EQ(a->transform.position, Vector3(0.0f, 2.0f, 0.0f)) << "nothing moves before a frame";
    Frames(3);
    ExpectNear(a->transform.position, {10.0f * c.at3, 2.0f, -4.0f * c.at3}, "after 0.3 s");
    Frames(4);
    ExpectNear(a->transform.position, {10.0f * c.at7, 2.0f, -4.0f * c.at7}, "after 0.7 s");
    EXPECT_TRUE(Tweens::IsTweening(a)) << "still running after 0.7 s";
    Frames(3);
    EXPECT_EQ(a->transform.position, to) << "exact end value after 1 s";
    EXPECT_FALSE(Tweens::IsTweening(a)) << "done after 1 s";
  }
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsInTheNextFromWhereTheTargetIsThen) {
  Ref<GameObject> a = Object("A");
  Ref<GameObject> b = Object("B");
  Counter()->hook = [a](int frame) {
    // Testing for frame 3 creates the tween once; without it each update would start another one.
    if (frame == 3) Tweens::Move(a, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  };
  Tweens::Move(b, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  // With the start read at play time, the first frame goes a tenth of the way from 5 to 10 and
  // lands on 5.5. A start captured at creation would give 1.
  b->transform.position = {5.0f, 0.0f, 0.0f};  // after creation, before it plays

  Frames(1);
  EXPECT_NEAR(b->transform.position.x, 5.5f, kTolerance) << "start value captured when playing starts";
  Frames(2);
  EXPECT_EQ(a->transform.position.x, 0.0f) << "tween made in frame 3's update has not advanced in frame 3";
  Frames(1);
  EXPECT_NEAR(a->transform.position.x, 1.0f, kTolerance) << "first advance is a whole frame in frame 4";
}

TEST_F(TweenTest, CompletionsRunInCompletionOrderThenCreationOrderWithExactEndValues) {
  std::vector<std::string> order;
  // Builds a callback that appends its name to the shared list, which lets the test compare the
  // order of completions across tweens of different kinds.
  auto log = [&order](const char* name) { return [&order, name] { order.push_back(name); }; };
  // Starts from which a blend at 1 misses the end by a rounding.
  Object("A")->transform.position = {2.1f, 0.0f, 0.0f};
  Object("C")->transform.position = {0.9f, 0.0f, 0.0f};
  Object("D")->transform.eulerAngles = {0.0f, 0.7f, 0.0f};
  float counter = 0.7f;

  Tweens::Move(Object("A"), {0.7f, 0.1f, 0.3f}, 0.3f).OnComplete(log("A"));
  Tweens::Scale(Object("B"), {1.3f, 0.0f, 2.1f}, 0.1f).OnComplete(log("B"));
  Tweens::Move(Object("C"), {-0.3f, 0.9f, 0.0f}, 0.3f).OnComplete(log("C"));
  Tweens::Value([&] { return counter; }, [&](float v) { counter = v; }, 0.1f, 0.2f).OnComplete(log("value"));
  Tweens::Rotate(Object("D"), {0.0f, 0.2f, 0.0f}, 0.2f).OnComplete(log("D"));
  // Its delay and its duration add up, so it ends at 0.4 s, after all the others.
  Tweens::Rotate(Object("E"), {10.0f, 0.0f, 0.0f}, 0.2f).SetDelay(0.2f).OnComplete(log("E delayed"));

  Frames(2);
  EXPECT_EQ(Object("E")->transform.eulerAngles, Vector3()) << "the delayed tween waits out its delay";
  Frames(2);
  // B ends at 0.1 s, value and D at 0.2 s, A and C at 0.3 s. Within a tie the one created earlier
  // comes first: value before D, and A before C, although A and C were created with B between
  // them.
  EXPECT_EQ(order, (std::vector<std::string>{"B", "value", "D", "A", "C", "E delayed"}));
  EXPECT_EQ(Object("A")->transform.position, Vector3(0.7f, 0.1f, 0.3f));
  EXPECT_EQ(Object("B")->transform.localScale, Vector3(1.3f, 0.0f, 2.1f));
  EXPECT_EQ(Object("C")->transform.position, Vector3(-0.3f, 0.9f, 0.0f));
  EXPECT_EQ(Object("D")->transform.eulerAngles, Vector3(0.0f, 0.2f, 0.0f));
  EXPECT_EQ(Object("E")->transform.eulerAngles, Vector3(10.0f, 0.0f, 0.0f));
  EXPECT_EQ(counter, 0.1f);
  EXPECT_EQ(engine.Tweens().LiveCount(), 0) << "finished tweens are dropped";
}

// The timeline is: move from 0 to 0.4 s, rotate from 0.4 to 1.0 s, the joined scale from 0.4 to
// 0.7 s, then the callback and the sequence's own completion at 1.0 s. Join starts a tween
// together with the step appended before it, and the longer of the two decides when the next step
// begins.
TEST_F(TweenTest, SequenceMovesThenRotatesWithAJoinedScaleFromWhereTheObjectIsWhenReached) {
  Ref<GameObject> a = Object("A");
  std::vector<std::string> log;
  auto note = [&log](const char* what) { return [&log, what] { log.push_back(what); }; };
  Tweens::NewSequence()
      .Append(Tweens::Move(a, {4.0f, 0.0f, 0.0f}, 0.4f).SetEase(Ease::Linear).OnComplete(note("move")))
      .Append(Tweens::Rotate(a, {0.0f, 0.0f, 0.0f}, 0.6f).SetEase(Ease::Linear))
      .Join(Tweens::Scale(a, {2.0f, 2.0f, 2.0f}, 0.3f).SetEase(Ease::Linear).OnComplete(note("scale")))
      .AppendCallback(note("callback"))
      .OnComplete(note("sequence"));

  Frames(2);
  ExpectNear(a->transform.position, {2.0f, 0.0f, 0.0f}, "0.2 s: half way along the move");
  // Turned by someone else before the rotate is reached: it must start from here.
  a->transform.eulerAngles = {0.0f, 180.0f, 0.0f};
  Frames(2);
  EXPECT_EQ(a->transform.position, Vector3(4.0f, 0.0f, 0.0f)) << "0.4 s: move done";
  ExpectNear(a->transform.eulerAngles, {0.0f, 180.0f, 0.0f}, "0.4 s: rotate just reached");
  EXPECT_EQ(log, std::vector<std::string>{"move"});
  Frames(1);
  // One frame of 0.1 s is a sixth of the 0.6 s turn, so 180 drops by 30 to 150. The scale is a
  // third of the way from 1 to 2, which is 4/3.
  ExpectNear(a->transform.eulerAngles, {0.0f, 150.0f, 0.0f}, "0.5 s: rotating");
  ExpectNear(a->transform.localScale, {4.0f / 3.0f, 4.0f / 3.0f, 4.0f / 3.0f}, "0.5 s: joined scale runs too");
  Frames(2);
  ExpectNear(a->transform.eulerAngles, {0.0f, 90.0f, 0.0f}, "0.7 s: 180 to 0 passes 90, no wrapping");
  EXPECT_EQ(a->transform.localScale, Vector3(2.0f, 2.0f, 2.0f)) << "0.7 s: joined scale done";
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"move", "scale"})) << "0.9 s: callback not reached yet";
  EXPECT_TRUE(Tweens::IsTweening(a));
  Frames(1);
  EXPECT_EQ(a->transform.eulerAngles, Vector3(0.0f, 0.0f, 0.0f)) << "1.0 s: rotate done";
  EXPECT_EQ(log, (std::vector<std::string>{"move", "scale", "callback", "sequence"}));
  EXPECT_FALSE(Tweens::IsTweening(a));
}

TEST_F(TweenTest, SequenceCarriesTheRestOfAFrameIntoTheNextStepAndWaitsOutIntervals) {
  Ref<GameObject> a = Object("A");
  bool called = false;
  // The move ends at 0.25 s, inside the third frame, and the remaining 0.05 s goes to the rotate:
  // 0.05 / 0.5 * 90 = 9 degrees. The rotate then ends at 0.75 s and the interval at 1.05 s, so the
  // callback falls in the eleventh frame. If each step began on a new frame, all later times would
  // slip.
  Tweens::NewSequence()
      .Append(Tweens::Move(a, {1.0f, 0.0f, 0.0f}, 0.25f).SetEase(Ease::Linear))
      .Append(Tweens::Rotate(a, {0.0f, 90.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.3f)
      .AppendCallback([&] { called = true; });

  Frames(3);
  EXPECT_EQ(a->transform.position, Vector3(1.0f, 0.0f, 0.0f)) << "0.3 s: move ended inside the frame";
  ExpectNear(a->transform.eulerAngles, {0.0f, 9.0f, 0.0f}, "0.3 s: rotate got the frame's last 0.05 s");
  Frames(5);
  EXPECT_EQ(a->transform.eulerAngles, Vector3(0.0f, 90.0f, 0.0f)) << "0.8 s: rotate done";
  Frames(2);
  EXPECT_FALSE(called) << "1.0 s: still in the 0.3 s interval";
  Frames(1);
  EXPECT_TRUE(called) << "1.1 s: interval over";
}

TEST_F(TweenTest, TimeScaleZeroFreezesTweensAndSequencesWhileUpdatesGoOn) {
  Ref<GameObject> a = Object("A");
  Ref<GameObject> b = Object("B");
  bool sequenceDone = false;
  int tweenUpdates = 0;
  Tweens::Move(a, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { ++tweenUpdates; });
  Tweens::NewSequence().Append(Tweens::Move(b, {2.0f, 0.0f, 0.0f}, 0.2f).SetEase(Ease::Linear)).AppendCallback([&] {
    sequenceDone = true;
  });
  Frames(1);
  int updatesBefore = Counter()->updates;

  engine.timeScale = 0.0f;
  bool instantDone = false;
  // Created while time stands still: a zero duration must not complete it at creation or in a
  // frame with no elapsed time.
  Tweens::Scale(b, {0.0f, 0.0f, 0.0f}, 0.0f).OnComplete([&] { instantDone = true; });
  Frames(5);
  EXPECT_EQ(tweenUpdates, 1) << "no update callbacks while frozen";
  EXPECT_FALSE(instantDone) << "even a tween of no duration waits for time to flow";
  EXPECT_EQ(Counter()->updates, updatesBefore + 5) << "per-frame callbacks go on at time scale 0";
  ExpectNear(a->transform.position, {1.0f, 0.0f, 0.0f}, "tween frozen");
  ExpectNear(b->transform.position, {1.0f, 0.0f, 0.0f}, "sequence frozen");
  EXPECT_FALSE(sequenceDone);

  engine.timeScale = 1.0f;
  // This one frame takes a to 0.2 s of its move, brings b to the end of its 0.2 s step with the
  // callback behind it, and completes the zero-length scale.
  Frames(1);
  ExpectNear(a->transform.position, {2.0f, 0.0f, 0.0f}, "tween resumes where it stood");
  EXPECT_EQ(b->transform.position, Vector3(2.0f, 0.0f, 0.0f)) << "sequence resumes and ends";
  EXPECT_TRUE(sequenceDone);
  EXPECT_TRUE(instantDone);
}

TEST_F(TweenTest, KillAllLeavesTargetsWhereTheyStoodAndRunsNoCompletion) {
  Ref<GameObject> a = Object("A");
  Ref<GameObject> b = Object("B");
  int completions = 0;
  Tween move = Tweens::Move(a, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  // Three completions could be counted here: the move's, the sequence's callback and the
  // sequence's own. None may run after the kill.
  TweenSequence sequence = Tweens::NewSequence()
                               .Append(Tweens::Scale(b, {3.0f, 3.0f, 3.0f}, 0.4f).SetEase(Ease::Linear))
                               .AppendCallback([&] { ++completions; })
                               .OnComplete([&] { ++completions; });
  Frames(2);
  Tweens::KillAll();
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_FALSE(Tweens::IsTweening(b));

  // A dead handle takes calls and does nothing.
  move.SetEase(Ease::InQuad).SetDelay(0.1f).OnComplete([&] { ++completions; });
  sequence.AppendInterval(1.0f).OnComplete([&] { ++completions; });
  // Runs 1.2 s, longer than either animation had left, so anything that survived the kill would
  // have finished and shown itself.
  Frames(12);
  ExpectNear(a->transform.position, {2.0f, 0.0f, 0.0f}, "move stopped where it stood");
  // Half of the 0.4 s scale from 1 to 3 had played, which leaves it at 2.
  ExpectNear(b->transform.localScale, {2.0f, 2.0f, 2.0f}, "sequence stopped where it stood");
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(engine.Tweens().LiveCount(), 0);

  Tweens::Move(a, {0.0f, 0.0f, 0.0f}, 0.2f).OnComplete([&] { ++completions; });
  Frames(2);
  EXPECT_EQ(a->transform.position, Vector3()) << "tweening works after a kill";
  EXPECT_EQ(completions, 1);
}

// The rack stops a stone's slide without stopping its turn or its scaling, and brings a slide to
// its end at once, with what was to follow it.
TEST_F(TweenTest, MovesAloneAreKilledAndAnObjectsTweensCompleteAtOnce) {
  Ref<GameObject> a = Object("A");
  Ref<GameObject> b = Object("B");
  int completions = 0;
  Tweens::Move(a, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Tweens::Scale(a, {3.0f, 3.0f, 3.0f}, 0.4f).SetEase(Ease::Linear);
  Tweens::Move(b, {5.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  Frames(2);
  // Returns the number of moves killed. The scale on the same object and the move on b are not
  // counted.
  EXPECT_EQ(Tweens::KillMoves(a), 1);
  Frames(4);
  ExpectNear(a->transform.position, {2.0f, 0.0f, 0.0f}, "the move stopped where it stood");
  ExpectNear(a->transform.localScale, {3.0f, 3.0f, 3.0f}, "the scaling went on to its end");
  EXPECT_EQ(completions, 0) << "a killed move runs no completion";

  // Declared outside the callback that assigns it, so the handle can be examined after that
  // callback has returned.
  Tween later;
  TweenSequence sequence = Tweens::NewSequence()
                               .Append(Tweens::Move(a, {0.0f, 4.0f, 0.0f}, 1.0f))
                               .Join(Tweens::Rotate(a, {0.0f, 90.0f, 0.0f}, 1.0f))
                               .OnComplete([&] { ++completions; });
  Tweens::Move(a, {0.0f, 0.0f, 2.0f}, 0.5f).OnComplete([&] {
    ++completions;
    later = Tweens::Scale(b, {2.0f, 2.0f, 2.0f}, 0.1f);
  });
  Frames(1);
  // The three are the sequence's move and rotate and the separate move. They are finished in
  // creation order, so the sequence's move writes (0, 4, 0) first and the separate one then
  // overwrites it with (0, 0, 2).
  EXPECT_EQ(Tweens::Complete(a), 3);
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_EQ(a->transform.eulerAngles, Vector3(0.0f, 90.0f, 0.0f)) << "the turn at its end";
  EXPECT_EQ(a->transform.position, Vector3(0.0f, 0.0f, 2.0f)) << "the last made move wrote last";
  EXPECT_EQ(completions, 1) << "the move's own completion ran; the sequence's waits for its frame";
  EXPECT_TRUE(later.IsPlaying()) << "a tween a completion made plays on";
  EXPECT_TRUE(Tweens::IsTweening(b)) << "another object's tweens are left alone";
  // Together with the earlier frame this makes 0.9 s of the sequence's 1 s. Its tweens are already
  // done, yet its clock runs on; the two frames after this carry it past the end.
  Frames(8);
  EXPECT_EQ(a->transform.position, Vector3(0.0f, 0.0f, 2.0f)) << "nothing moves it after";
  EXPECT_TRUE(sequence.IsPlaying()) << "the sequence keeps its own time";
  Frames(2);
  EXPECT_EQ(completions, 2) << "and completes when its time is up";
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenTest, CallbacksMayKillAllAndMakeTweensWhileTweensRun) {
  Ref<GameObject> a = Object("A");
  Ref<GameObject> b = Object("B");
  Ref<GameObject> c = Object("C");
  bool laterCompleted = false;
  // The kill happens while the service is still working through this frame's tweens, with b due
  // after a. The new move must neither be removed by that kill nor be advanced in the same frame.
  // The object c is captured by value, so the callback holds its own reference.
  Tweens::Move(a, {1.0f, 0.0f, 0.0f}, 0.1f).OnComplete([c] {
    Tweens::KillAll();
    Tweens::Move(c, {2.0f, 0.0f, 0.0f}, 0.2f).SetEase(Ease::Linear);
  });
  Tweens::Move(b, {1.0f, 0.0f, 0.0f}, 0.1f).OnComplete([&] { laterCompleted = true; });

  Frames(1);
  EXPECT_EQ(a->transform.position.x, 1.0f);
  EXPECT_EQ(b->transform.position.x, 0.0f) << "killed before its turn in the same frame";
  EXPECT_FALSE(laterCompleted);
  EXPECT_EQ(c->transform.position.x, 0.0f) << "made in a callback: waits for the next frame";
  EXPECT_TRUE(Tweens::IsTweening(c)) << "made after the kill: survives it";
  Frames(1);
  EXPECT_NEAR(c->transform.position.x, 1.0f, kTolerance);
  Frames(1);
  EXPECT_EQ(c->transform.position.x, 2.0f);

  // Killed by its own update callback on its last step: no completion either.
  bool killedCompleted = false;
  // The move lasts a single frame, so its update callback runs on the last step, just before the
  // completion would be due.
  Tweens::Move(a, {0.0f, 0.0f, 0.0f}, 0.1f).OnUpdate([] { Tweens::KillAll(); }).OnComplete([&] {
    killedCompleted = true;
  });
  Frames(1);
  EXPECT_FALSE(killedCompleted);
  EXPECT_TRUE(Debug::Errors().empty());
}

TEST_F(TweenTest, SceneUnloadEndsTweensWithoutCompletion) {
  bool completed = false;
  Tweens::Move(Object("A"), {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] { completed = true; });
  Frames(2);
  // Reloads at 0.2 s of a 0.5 s move. The six frames that follow go past the old end time, so a
  // tween that had outlived its scene would complete there.
  engine.LoadSceneNow(0);
  EXPECT_FALSE(Tweens::IsTweening(Object("A"))) << "fresh scene's object";
  EXPECT_EQ(engine.Tweens().LiveCount(), 0);
  Frames(6);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Object("A")->transform.position, Vector3());
}

// The labels hold the value with its fraction cut off, not rounded. Counting from 0 to 37 on
// out-quad gives 37 * 0.19 = 7.03 after 0.1 s, shown as 7, and 37 * 0.75 = 27.75 after 0.5 s,
// shown as 27. Counting from 50 to 20 gives 44.3 and 27.5, shown as 44 and 27.
struct CounterCase {
  const char* name;
  float from;
  float to;
  const char* at1;   // label after 0.1 s
  const char* at5;   // after 0.5 s
  const char* at10;  // after 1.0 s
};

TEST_F(TweenTest, ValueTweenWritesTheWholePartIntoALabel) {
  const CounterCase cases[] = {
      {"count up from 0", 0.0f, 37.0f, "7", "27", "37"},
      {"count down from the current value", 50.0f, 20.0f, "44", "27", "20"},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Text> label = Object("Label")->GetComponent<Text>();
    float cnt = c.from;
    int updates = 0;
    Tweens::Value([&] { return cnt; },
                  [&](float v) {
                    // The tween keeps no variable for the caller: the getter supplies the start
                    // from cnt, and the setter has to store each new value back.
                    cnt = v;
                    label->text = std::to_string(static_cast<int>(cnt));
                  },
                  c.to, 1.0f)
        .SetEase(Ease::OutQuad)
        .OnUpdate([&] { ++updates; });
    Frames(1);
    EXPECT_EQ(label->text, c.at1);
    Frames(4);
    EXPECT_EQ(label->text, c.at5);
    Frames(5);
    EXPECT_EQ(label->text, c.at10);
    EXPECT_EQ(cnt, c.to);
    EXPECT_EQ(updates, 10) << "one update callback per frame played";
  }
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndOtherTweensGoOn) {
  bool otherCompleted = false;
  bool updatedOneCompleted = false;
  // Created before B and ending in the same frame, so B's completion is reached after this one has
  // thrown.
  Tweens::Move(Object("A"), {1.0f, 0.0f, 0.0f}, 0.2f).OnComplete([] { throw std::runtime_error("completion boom"); });
  Tweens::Move(Object("B"), {1.0f, 0.0f, 0.0f}, 0.2f).OnComplete([&] { otherCompleted = true; });
  Tweens::Move(Object("C"), {1.0f, 0.0f, 0.0f}, 0.3f)
      .OnUpdate([] { throw NullReferenceException("update boom"); })
      .OnComplete([&] { updatedOneCompleted = true; });
  Tweens::NewSequence()
      .AppendCallback([] { throw std::runtime_error("sequence boom"); })
      .Append(Tweens::Move(Object("D"), {1.0f, 0.0f, 0.0f}, 0.2f));

  Frames(4);
  EXPECT_TRUE(otherCompleted) << "a tween completing after the throwing one";
  EXPECT_TRUE(updatedOneCompleted) << "a tween whose update callback throws still runs to its end";
  EXPECT_EQ(Object("C")->transform.position.x, 1.0f);
  EXPECT_EQ(Object("D")->transform.position.x, 1.0f) << "a sequence whose callback throws goes on";

  int completionErrors = 0, updateErrors = 0, sequenceErrors = 0;
  // The prefix shows which kind of callback threw and the rest carries the exception's message, so
  // both are matched.
  for (const std::string& e : Debug::Errors()) {
    if (e.find("tween completion") == 0 && e.find("completion boom") != std::string::npos) ++completionErrors;
    if (e.find("tween update") == 0 && e.find("update boom") != std::string::npos) ++updateErrors;
    if (e.find("sequence callback") == 0 && e.find("sequence boom") != std::string::npos) ++sequenceErrors;
  }
  EXPECT_EQ(completionErrors, 1);
  EXPECT_EQ(updateErrors, 3) << "one per frame the tween played";
  EXPECT_EQ(sequenceErrors, 1);
  // One completion error, three update errors and one sequence error; the total shows that nothing
  // else was logged.
  EXPECT_EQ(Debug::Errors().size(), 5u);
}

TEST_F(TweenTest, MisuseIsRefusedWithAnException) {
  EXPECT_THROW(Tweens::Move(Ref<GameObject>(), {1.0f, 0.0f, 0.0f}, 0.2f), NullReferenceException);
  EXPECT_THROW(Tweens::Value(
                   {}, [](float) {}, 1.0f, 0.2f),
               NullReferenceException);
  // Asking about a null object is allowed and answers false, unlike creating a tween on one.
  EXPECT_FALSE(Tweens::IsTweening(Ref<GameObject>()));

  Tween playing = Tweens::Move(Object("A"), {1.0f, 0.0f, 0.0f}, 1.0f);
  // This frame starts the tween playing. One that has not played yet may still be put into a
  // sequence, as the next tween is.
  Frames(1);
  EXPECT_THROW(Tweens::NewSequence().Append(playing), InvalidOperationException) << "already playing on its own";
  Tween placed = Tweens::Move(Object("B"), {1.0f, 0.0f, 0.0f}, 1.0f);
  Tweens::NewSequence().Append(placed);
  EXPECT_THROW(Tweens::NewSequence().Join(placed), InvalidOperationException) << "already in a sequence";
}

}  // namespace
