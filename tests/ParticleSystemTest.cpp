/*
 * Drives a particle effect frame by frame at 60 frames a second and checks how many particles it
 * emits, how they move, age and die, and how Play, Stop and Clear differ. Each test sets the
 * emitter, calls Play, steps a fixed number of frames and compares with values worked out by hand.
 * The app is built anew for each test, so an effect's particles do not carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/world/ParticleSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One effect in an otherwise empty scene, its emitter set by the test before it plays.
class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() : app(Options()) { app.LoadScene(0); }

  // Static because it is called while app is still being constructed. The builder ignores the
  // scene number and makes a single object, which Effect() later finds by name.
  static HeadlessOptions Options() {
    HeadlessOptions o;
    o.builder = [](int, Scene& scene) { scene.CreateObject("Effect")->AddComponent<ParticleSystem>(); };
    return o;
  }

  ParticleSystem& Effect() { return *app.engine().ActiveScene()->FindByName("Effect")->GetComponent<ParticleSystem>(); }

  // An emitter that only emits by rate, its particles outliving the test.
  ParticleEmitter Steady(float rate) {
    ParticleEmitter e;
    e.rateOverTime = rate;
    e.startLifetime = 100.0f;
    e.duration = 100.0f;
    return e;
  }

  HeadlessApp app;
};

// One emitter setting, with the number of 1/60 s frames to run and the particles alive at the end;
// burst is the number emitted at the start of a cycle.
struct RateCase {
  const char* name;
  float rate;
  int burst;
  float duration;
  bool looping;
  int frames;
  int expected;
};

TEST_F(ParticleSystemTest, EmitsRateTimesTimeWithBurstsAtEachCycleAndNothingPastAnUnloopedDuration) {
  // Fractions must carry over between frames: 7 a second is about 0.117 a frame, and 120 frames
  // must still give 14. For bursts, cycles of 0.5 s start at 0 and 0.5 within 0.75 s, so 2 times 4
  // makes 8.
  const RateCase cases[] = {
      {"10 a second for 1 s", 10.0f, 0, 100.0f, true, 60, 10},
      {"30 a second for 0.5 s", 30.0f, 0, 100.0f, true, 30, 15},
      {"7 a second for 2 s", 7.0f, 0, 100.0f, true, 120, 14},
      {"rate stops at the end of an unlooped 0.5 s", 10.0f, 0, 0.5f, false, 60, 5},
      {"a burst of 4 at each 0.5 s cycle, over 0.75 s", 0.0f, 4, 0.5f, true, 45, 8},
      {"an unlooped burst comes once", 0.0f, 4, 0.5f, false, 45, 4},
  };
  for (const RateCase& c : cases) {
    ParticleSystem& effect = Effect();
    // The cases share one effect. Stop leaves live particles in place, so Clear has to remove
    // them, and Play must start a new cycle or an unlooped case would begin past its duration.
    effect.Stop();
    effect.Clear();
    effect.emitter = Steady(c.rate);
    effect.emitter.burst = c.burst;
    effect.emitter.duration = c.duration;
    effect.emitter.looping = c.looping;
    effect.Play();
    app.StepFrames(c.frames, kFrame);
    EXPECT_EQ(effect.ParticleCount(), c.expected) << c.name;
  }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndAnUnloopedEffectThenStopsPlaying) {
  ParticleSystem& effect = Effect();
  effect.emitter.rateOverTime = 0.0f;
  effect.emitter.burst = 5;
  effect.emitter.startLifetime = 0.5f;
  // Shorter than the 0.5 s lifetime, so there is a stretch in which the effect no longer emits but
  // still counts as playing.
  effect.emitter.duration = 0.2f;
  effect.emitter.looping = false;
  effect.Play();
  app.StepFrames(27, kFrame);  // 0.45 s
  EXPECT_EQ(effect.ParticleCount(), 5);
  EXPECT_TRUE(effect.isPlaying()) << "its particles still live";
  EXPECT_FALSE(effect.isEmitting()) << "past its duration";
  app.StepFrames(6, kFrame);  // 0.55 s
  EXPECT_EQ(effect.ParticleCount(), 0);
  EXPECT_FALSE(effect.isPlaying());
}

TEST_F(ParticleSystemTest, ClearEmptiesAtOnceAndAPlayingEffectGoesOnEmitting) {
  ParticleSystem& effect = Effect();
  effect.emitter = Steady(100.0f);
  effect.Play();
  app.StepFrames(30, kFrame);
  ASSERT_EQ(effect.ParticleCount(), 50);
  effect.Clear();
  EXPECT_EQ(effect.ParticleCount(), 0) << "without a frame in between";
  EXPECT_TRUE(effect.isPlaying());
  // Clear does not reset emission: six frames are 0.1 s, which at 100 a second gives 10 new
  // particles.
  app.StepFrames(6, kFrame);
  EXPECT_EQ(effect.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, StopEndsEmissionWhileLiveParticlesRunOn) {
  ParticleSystem& effect = Effect();
  effect.emitter = Steady(60.0f);
  effect.emitter.startSpeed = 1.0f;
  effect.Play();
  app.StepFrames(30, kFrame);
  effect.Stop();
  // Stop ends playing at once although 30 particles live. An effect that merely runs past its
  // duration stays playing until its last particle dies.
  EXPECT_FALSE(effect.isPlaying());
  const Vector3 before = effect.Particles().front().position;
  app.StepFrames(30, kFrame);
  EXPECT_EQ(effect.ParticleCount(), 30);
  // At speed 1 the particle covers about 0.5 in these 30 frames.
  EXPECT_GT((effect.Particles().front().position - before).Length(), 0.4f) << "still moving";
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesEmissionMotionAndAge) {
  ParticleSystem& effect = Effect();
  effect.emitter = Steady(20.0f);
  effect.emitter.startLifetime = 1.0f;
  effect.emitter.gravity = 9.8f;
  effect.Play();
  app.StepFrames(30, kFrame);
  // A copy, so the later comparison is with the state at the freeze and not with the live list.
  const std::vector<Particle> frozen = effect.Particles();
  Time::SetTimeScale(0.0f);
  // Two seconds, twice the lifetime: if age ran on during the freeze, the ten particles would be
  // gone.
  app.StepFrames(120, kFrame);
  ASSERT_EQ(effect.ParticleCount(), static_cast<int>(frozen.size()));
  for (std::size_t i = 0; i < frozen.size(); ++i) {
    EXPECT_EQ(effect.Particles()[i].position, frozen[i].position) << "particle " << i;
    EXPECT_EQ(effect.Particles()[i].age, frozen[i].age) << "particle " << i;
  }
  Time::SetTimeScale(1.0f);
  // 0.25 s more at 20 a second adds 5 to the 10. The oldest particle is then about 0.75 s old, so
  // none has died.
  app.StepFrames(15, kFrame);
  EXPECT_EQ(effect.ParticleCount(), 15) << "emission takes up again where it stood";
}

TEST_F(ParticleSystemTest, ParticlesFlyAtTheirSpeedAndFallUnderGravity) {
  ParticleSystem& effect = Effect();
  effect.emitter = Steady(0.0f);
  effect.emitter.burst = 1;
  effect.emitter.shape = ParticleEmitter::Shape::Cone;
  effect.emitter.coneAngle = 0.0f;
  effect.emitter.direction = {1.0f, 0.0f, 0.0f};
  effect.emitter.startSpeed = 2.0f;
  effect.emitter.gravity = 4.0f;
  effect.Play();
  app.StepFrames(30, kFrame);
  const Particle& p = effect.Particles().front();
  EXPECT_NEAR(p.position.x, 1.0f, 1e-3f);
  // After 0.5 s the exact fall is 4 times 0.25 over 2, which is 0.5. Moving in steps of one frame
  // strays slightly from that, hence the wider tolerance than for x and the velocity.
  EXPECT_NEAR(p.position.y, -0.5f, 0.03f) << "g t^2 / 2, downwards";
  EXPECT_NEAR(p.velocity.y, -2.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, BoxShapeSpawnsInsideItsBoxWithTheStartColours) {
  ParticleSystem& effect = Effect();
  effect.emitter = Steady(0.0f);
  effect.emitter.shape = ParticleEmitter::Shape::Box;
  effect.emitter.boxSize = {4.0f, 2.0f, 0.0f};
  effect.emitter.startSpeed = 0.0f;
  effect.emitter.burst = 200;
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  effect.emitter.startColors = {red, blue};
  effect.Play();
  int reds = 0, blues = 0;
  float widest = 0.0f;
  // No frame has run since Play, so the burst must be emitted inside Play. A box of 4 by 2 reaches
  // 2 and 1 from its centre.
  for (const Particle& p : effect.Particles()) {
    EXPECT_LE(std::abs(p.position.x), 2.0f + 1e-4f);
    EXPECT_LE(std::abs(p.position.y), 1.0f + 1e-4f);
    widest = std::max(widest, std::abs(p.position.x));
    reds += p.color == red;
    blues += p.color == blue;
  }
  EXPECT_EQ(reds + blues, 200);
  EXPECT_GT(reds, 50);
  EXPECT_GT(blues, 50);
  EXPECT_GT(widest, 1.5f) << "the box is filled, not a point";
}

TEST_F(ParticleSystemTest, EffectsLeaveTheGamesRandomDrawsAsTheyWere) {
  Random::InitState(99u);
  const int undisturbed = Random::Int(0, 1 << 30);
  // Seeds again so that the next draw repeats the first one, unless spawning the 50 particles
  // takes numbers from the same generator.
  Random::InitState(99u);
  ParticleSystem& effect = Effect();
  effect.emitter = Steady(0.0f);
  effect.emitter.burst = 50;
  effect.Play();
  EXPECT_EQ(Random::Int(0, 1 << 30), undisturbed);
}

}  // namespace
